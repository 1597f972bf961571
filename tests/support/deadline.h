// A step that could hang, run with a deadline in a child process: one that runs out of time
// fails its test, and the suite goes on.
#pragma once

#include <gtest/gtest.h>

#include <csignal>
#include <unistd.h>

inline void outOfTime(int) {
    constexpr char said[] = "the step did not end in time\n";
    static_cast<void>(::write(STDERR_FILENO, said, sizeof said - 1));
    ::_exit(124);
}

// Asserts that step, run in a child process, returns true within the seconds given. What the
// child checks does not reach the test: step says it by what it returns. Call it under
// ASSERT_NO_FATAL_FAILURE, so that a test whose step blocks ends before it takes the step again.
template <class Step> void expectEndsWithin(unsigned seconds, Step step) {
    ASSERT_EXIT(
        {
            std::signal(SIGALRM, outOfTime);
            ::alarm(seconds);
            ::_exit(step() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}
