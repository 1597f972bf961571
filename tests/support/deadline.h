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

// Expects step, run in a child process, to return true within the seconds given. What the
// child checks does not reach the test: step says it by what it returns.
template <class Step> void expectEndsWithin(unsigned seconds, Step step) {
    EXPECT_EXIT(
        {
            std::signal(SIGALRM, outOfTime);
            ::alarm(seconds);
            ::_exit(step() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}
