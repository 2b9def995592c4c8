// The program's entry: builds the application object and runs Main, which shows the splash and then
// the main window.
#pragma once

namespace vantry {

class Program;

void Main(Program &program);
int runProgram(int argc, char **argv);

} // namespace vantry
