#pragma once
// Compares the fake platform's recording with an expected table; "*" in an
// expected argument matches anything.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/fake/FakePlatform.h"

namespace tv::test {

struct Expected {
    std::string op;
    std::vector<std::string> args;
};

inline std::string Describe(const fake::Call& c) {
    std::string s = c.op + "(";
    for (std::size_t i = 0; i < c.args.size(); ++i) s += (i ? ", " : "") + c.args[i];
    return s + ")";
}

inline ::testing::AssertionResult Matches(const fake::Call& c, const Expected& e) {
    if (c.op != e.op) return ::testing::AssertionFailure() << "got " << Describe(c) << ", expected op " << e.op;
    if (e.args.size() > c.args.size()) return ::testing::AssertionFailure() << "too few arguments: " << Describe(c);
    for (std::size_t i = 0; i < e.args.size(); ++i)
        if (e.args[i] != "*" && e.args[i] != c.args[i])
            return ::testing::AssertionFailure() << "argument " << i << " of " << Describe(c) << ", expected "
                                                 << e.args[i];
    return ::testing::AssertionSuccess();
}

// The recording equals the table, call for call.
inline void ExpectCalls(const std::vector<fake::Call>& got, const std::vector<Expected>& want) {
    for (std::size_t i = 0; i < std::max(got.size(), want.size()); ++i) {
        if (i >= got.size()) {
            ADD_FAILURE() << "missing call " << i << ": " << want[i].op;
            return;
        }
        if (i >= want.size()) {
            ADD_FAILURE() << "unexpected call " << i << ": " << Describe(got[i]);
            return;
        }
        EXPECT_TRUE(Matches(got[i], want[i])) << "at call " << i;
    }
}

// The table appears in the recording in this order, other calls between allowed.
inline void ExpectSubsequence(const std::vector<fake::Call>& got, const std::vector<Expected>& want) {
    std::size_t j = 0;
    for (std::size_t i = 0; i < got.size() && j < want.size(); ++i)
        if (Matches(got[i], want[j])) ++j;
    if (j < want.size()) ADD_FAILURE() << "call not found in order: " << want[j].op;
}

// What the program started outside itself: tools, files, the lock and the screen saver.
inline std::vector<fake::Call> Launches(const fake::FakePlatform& fp) {
    return fp.journal.Only({"Open", "Start", "LockSession", "StartScreenSaver"});
}

}  // namespace tv::test
