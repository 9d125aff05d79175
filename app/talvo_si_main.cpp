// Talvo-SI: the design program for slope-protection frame works.
#include "shell/windows/Startup.h"

int main(int argc, char** argv) {
    return talvo::RunTalvo(argc, argv);
}
