#include "programs/stavrix/StavrixApp.h"

int main(int argc, char** argv)
{
    return StavrixMain(argc, argv);
}
