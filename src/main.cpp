/*
 * Passes the command line to runProgram() and returns its result as exit code.
 */
#include "ui/app/Startup.h"

int main(int argc, char **argv)
{
    return vantry::runProgram(argc, argv);
}
