#pragma once

#include <QString>

// The folder that keeps the snapshot bitmap of a program run from
// `dossierProgramme`: that folder itself when the program runs from where it
// was built and may write there; otherwise the user's data folder, created
// if needed. An installed program (its folder beside share/marvillons, as
// the install lays it out) never writes into a system folder such as
// /usr/bin, even when run as root.
QString DossierSnapshot(const QString& dossierProgramme);
