// How the game's process begins and ends, shared by the program and the benchmark that plays it.
#pragma once

// Before the application: large blocks stay out of the heap and go back to the system as soon
// as they are freed, so that a closed guide gives its memory back. Left to itself the C library
// raises this threshold at the first such block freed, and later guides then leave theirs
// resident.
void beginProcess();

// Ends the process with status once the application has gone: output is flushed and the
// libraries' own exit handlers are skipped. Qt Multimedia's sound server engine is torn down in
// one while its thread may still be reading from the server, and the program then aborted as
// it ended (seen in about one exit in sixteen while other programs played sounds).
[[noreturn]] void endProcess(int status);
