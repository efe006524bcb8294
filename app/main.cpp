/*
 * Passes the command line to runProgram, whose result becomes the exit code.
 */
#include "app/Program.h"

int main(int argc, char** argv) { return vh::app::runProgram(argc, argv); }
