#pragma once

// Makes what the program writes reach the terminal or command prompt it was started from, where
// it would not otherwise (application/linux, application/windows).
void ReachStartingConsole();
