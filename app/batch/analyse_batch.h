#pragma once

#include <string>

#include "engine/analyse.h"
#include "options.h"
#include "workbench/session.h"

// Stage 4, " Wavelet": the analysis run on the working signal, reading the
// main window's fields from the options, with text5 the sampling interval
// field. In the Fourier mode the interval is multiplied by the divisor, in
// the other by the step. With --hop or --columns, the decimated transform on
// a signal of any length, reporting to `avancement`.
Session::IssueAnalyse LanceAnalyse(const OptionsBatch& o, const std::string& text5,
                                   Session& session, Avancement* avancement = nullptr);
