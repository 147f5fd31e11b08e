#pragma once

#include <gtest/gtest.h>

#include "engine/run_error.h"

// The kind of the RunError that f throws; a test failure when it throws
// none.
RunErrorKind KindOf(auto&& f) {
  try {
    f();
  } catch (const RunError& e) {
    return e.kind();
  }
  ADD_FAILURE() << "no RunError thrown";
  return RunErrorKind::InvalidArgument;
}
