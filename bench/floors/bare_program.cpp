// The floor for the headless launch: the least a C++ program does to carry out the script the
// game is launched with. It reads the file named after --script up to its `quit` with the C++
// library's streams, so it pays what every C++ program pays here (starting a process, loading and
// relocating the C and C++ libraries, their start-up), and nothing of the game.
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

int main(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::string_view(argv[i]) != "--script") continue;
    std::ifstream script(argv[i + 1]);
    for (std::string line; std::getline(script, line);) {
      if (line == "quit") return 0;
    }
  }
  std::cerr << "bare program: no script ending in quit\n";
  return 1;
}
