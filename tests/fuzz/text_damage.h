// Damage of a text file (settings, scripts): flipped bits, bytes set to anything, runs inserted,
// spans dropped or doubled, line ends of every kind put in, cuts; one to three of them.
#pragma once

#include <random>
#include <string>

namespace fuzz {

inline std::string DamageText(std::string s, std::mt19937& random) {
    for (int round = 0, n = 1 + static_cast<int>(random() % 3); round < n && !s.empty(); ++round) {
        const size_t at = random() % s.size();
        switch (random() % 7) {
            case 0: s[at] = static_cast<char>(s[at] ^ (1 << (random() % 8))); break;
            case 1: s[at] = static_cast<char>(random()); break;
            case 2: s.insert(at, std::string(1 + random() % 5000, static_cast<char>(random()))); break;
            case 3: s.erase(at, random() % 40); break;
            case 4: s.insert(at, s.substr(at, random() % 200)); break;
            case 5: s.insert(at, random() % 2 ? "\r" : "\n"); break;
            default: s.resize(at); break;
        }
    }
    return s;
}

}  // namespace fuzz
