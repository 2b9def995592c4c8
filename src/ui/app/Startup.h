// The program's entry: builds the application object and runs Main.
#pragma once

namespace vantry {
int runProgram(int argc, char **argv);
}
