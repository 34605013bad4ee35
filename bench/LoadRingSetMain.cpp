// SPDX-License-Identifier: MIT
// Reads one ring set file with the game's own reader and prints what it found, so that the memory
// a file of any size costs can be measured without a window around it.
// Usage: load_ring_set FILE

#include <cstdlib>
#include <iostream>

#include "RingSet.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "usage: load_ring_set FILE\n";
        return EXIT_FAILURE;
    }
    try {
        const tornela::RingSet rings = tornela::LoadRingSet(argv[1]);
        std::cout << rings.RingCount << " rings:";
        for (int ring = 1; ring <= rings.RingCount; ++ring) {
            std::cout << " [" << rings.RingCodes.at(static_cast<std::size_t>(ring)) << ']';
        }
        std::cout << '\n';
    } catch (const tornela::RingSetFileError& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
