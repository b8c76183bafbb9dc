// Our side of the interop checks against the platform's serializer (see
// Ravelwick.cs and SaveInterop.cmake):
//
//   save_interop_tool write default|full|odd OUT.bin OUT.json   our record and its JSON
//   save_interop_tool write edited:VALUE:null|empty|long|unknown OUT.bin OUT.json
//                                                               a record edited by hand (save_samples::Edited)
//   save_interop_tool write-random SEED COUNT DIR                 DIR/random-I.bin and .json
//   save_interop_tool json IN.bin OUT.json                      a file read by our reader, as JSON
//   save_interop_tool rewrite IN.bin OUT.bin                    a file read and written again by us
//
// The unit-test program compiles every .cpp under tests/, this one included;
// only the tool's own target defines RAVEL_SAVE_INTEROP_TOOL, so there it is
// an empty file.
#ifdef RAVEL_SAVE_INTEROP_TOOL

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "game/core/SaveCodec.h"
#include "game/core/save/SaveSamples.h"

namespace {

using ravel::game::SaveData;
namespace SaveCodec = ravel::game::SaveCodec;

bool Load(const char* path, SaveData& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << path << ": cannot open\n";
        return false;
    }
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    SaveCodec::ReadError error;
    if (!SaveCodec::Read(bytes, out, &error)) {
        std::cerr << path << ": offset " << error.offset << ": expected " << error.expected << "\n";
        return false;
    }
    return true;
}

bool Store(const char* path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

bool Store(const char* path, const std::vector<uint8_t>& bytes) {
    return Store(path, std::string(bytes.begin(), bytes.end()));
}

}  // namespace

int main(int argc, char** argv) {
    namespace samples = ravel::game::save_samples;
    const std::string cmd = argc > 1 ? argv[1] : "";
    if (cmd == "write" && argc == 5) {
        const std::string name = argv[2];
        SaveData r;
        if (name == "full") {
            r = samples::Full();
        } else if (name == "odd") {
            r = samples::Odd();
        } else if (name.rfind("edited:", 0) == 0) {
            const size_t colon = name.find(':', 7);
            const std::string shape = colon == std::string::npos ? "" : name.substr(colon + 1);
            using samples::EditedLists;
            const EditedLists lists = shape == "null"    ? EditedLists::Null
                                      : shape == "empty" ? EditedLists::Empty
                                      : shape == "long"  ? EditedLists::Long
                                                         : EditedLists::UnknownNames;
            r = samples::Edited(static_cast<int32_t>(std::stol(name.substr(7, colon - 7))), lists);
        } else if (name != "default") {
            std::cerr << "unknown record " << name << "\n";
            return 2;
        }
        return Store(argv[3], SaveCodec::Write(r)) && Store(argv[4], SaveCodec::ToJson(r)) ? 0 : 1;
    }
    if (cmd == "write-random" && argc == 5) {
        samples::RandomRecords records(std::stoull(argv[2]));
        const int count = std::stoi(argv[3]);
        for (int i = 0; i < count; ++i) {
            const SaveData r = records.Next();
            const std::string path = std::string(argv[4]) + "/random-" + std::to_string(i);
            if (!Store((path + ".bin").c_str(), SaveCodec::Write(r)) ||
                !Store((path + ".json").c_str(), SaveCodec::ToJson(r))) {
                return 1;
            }
        }
        return 0;
    }
    if ((cmd == "json" || cmd == "rewrite") && argc == 4) {
        SaveData r;
        if (!Load(argv[2], r)) return 1;
        const bool ok = cmd == "json" ? Store(argv[3], SaveCodec::ToJson(r)) : Store(argv[3], SaveCodec::Write(r));
        return ok ? 0 : 1;
    }
    std::cerr << "usage: save_interop_tool write default|full|odd|edited:VALUE:SHAPE OUT.bin OUT.json |"
                 " write-random SEED COUNT DIR |"
                 " json IN OUT.json | rewrite IN OUT\n";
    return 2;
}

#endif
