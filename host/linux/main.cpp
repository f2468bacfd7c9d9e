#include "run_host.h"

int main(int argc, char **argv)
{
    return RunHost(argc, argv);
}
