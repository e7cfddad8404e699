// Where calls into parts of the calculator that are not built yet go.
//
// A handler whose subsystem does not exist yet records its call here instead of doing
// nothing silently, so that tests of the callers can check that the call was made, and a
// later step finds every such place by its name.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace korva {

struct NotBuiltSink {
  // The names of the calls, oldest first; at most kKept are kept.
  static constexpr std::size_t kKept = 256;
  std::vector<std::string> calls;

  void Record(std::string_view what) {
    if (calls.size() >= kKept) calls.erase(calls.begin());
    calls.emplace_back(what);
  }
  bool Called(std::string_view what) const {
    for (const std::string& c : calls) {
      if (c == what) return true;
    }
    return false;
  }
};

}  // namespace korva
