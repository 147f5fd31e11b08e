#pragma once

#include <string>

// The reason the system gives for a failure (an errno value), in French for
// the failures a file can meet; the system's own text for the others.
std::string RaisonSysteme(int code);
