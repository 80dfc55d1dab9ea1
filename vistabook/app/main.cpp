// The presentation tool: its application object and the run.
#include "VistabookApp.h"

namespace {

CVistabookApp s_application;

}  // namespace

int main(int argc, char** argv)
{
    return AfxWinMain(argc, argv);
}
