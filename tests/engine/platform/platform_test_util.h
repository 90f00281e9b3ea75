// Helpers shared by the platform tests: temporary folders, captured console lines, and a
// per-user folder of the test's own.
#pragma once

#include "support/log_capture.h"
#include "support/temp_dirs.h"

namespace zf {

using test::LogCapture;
using test::TempFolder;
using test::UserFolderScope;

}  // namespace zf
