// Runs part of a test as a user whom file modes bind. Root reads and writes any file
// whatever its mode, so a test of an unreadable file run as root (as the test machines do)
// runs that part in a child process that has given up root for the user "nobody".
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

namespace korva::testing {

// Runs `part` directly when this user is not root. As root: in a forked child that first
// gives the folder `root` (and all it holds) to nobody, then becomes nobody; the test
// fails when the child's checks fail, with their messages.
inline void AsUnprivilegedUser(const std::filesystem::path& root, const std::function<void()>& part) {
  if (::geteuid() != 0) {
    part();
    return;
  }
  constexpr uid_t kNobody = 65534;
  EXPECT_EXIT(
      {
        for (const auto& e : std::filesystem::recursive_directory_iterator(root))
          (void)::lchown(e.path().c_str(), kNobody, kNobody);
        (void)::lchown(root.c_str(), kNobody, kNobody);
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(2);
        ::dup2(2, 1);  // the child's failures are printed where the parent shows them
        part();
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace korva::testing
