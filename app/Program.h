#pragma once
// The program: makes the application object, starts the main window and runs
// until it unloads. main() is this alone.
namespace vh::app {

int runProgram(int& argc, char** argv);

} // namespace vh::app
