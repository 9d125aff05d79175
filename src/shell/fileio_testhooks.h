// Seams of ReplaceFile for the tests, and for nothing else: no program sets
// one. A test holds a save at a moment of its replacement (with its lock
// held) or writes behind it, and makes the temporary file fail as a folder
// that takes no new file makes it fail for a user whose permissions count
// (root, who runs the tests in a container, may write any folder).
#pragma once

#include <functional>
#include <string>

namespace talvo::testhooks {

// Where a replacement stands when the hook is called.
enum class ReplaceMoment { BeforeRename, AfterRename };
using ReplaceHook = std::function<void(ReplaceMoment, const std::string& target)>;
// Installs `hook` (an empty one removes it); returns the previous one.
ReplaceHook SetReplaceHook(ReplaceHook hook);

// Makes the temporary file of every replacement fail with the errno value
// `err` (0: as the system decides); returns the previous value.
int SetTempFileFailure(int err);

}  // namespace talvo::testhooks
