/*
 * Hands the process arguments to runHost and returns its exit code.
 */
#include "run_host.h"

int main(int argc, char **argv)
{
    return runHost(argc, argv);
}
