/*
 * Passes the arguments to RemovalToolMain and returns its exit code.
 */
#include "programs/removaltool/RemovalToolApp.h"

int main(int argc, char** argv)
{
    return RemovalToolMain(argc, argv);
}
