// wordlatch-convert: converts crosswords between .puz, .ipuz and puzzle files.
#include "ConvertCommand.h"

#include <iostream>

using namespace xwd;

int main(int argc, char **argv) {
    return xwd::convert::RunConvertCommand(std::vector<std::string>(argv + 1, argv + argc),
                                           std::cout, std::cerr);
}
