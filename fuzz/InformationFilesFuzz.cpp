// The program's information files ("planets.omi", a turn's ".omi" file,
// "ships.omi") read from fuzzed bytes: what is read is written, and reading
// and writing that again gives the same records and the same bytes. The first
// byte picks the file.
#include <cmath>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "InformationFiles.h"
#include "TextRoutines.h"

using omfuzz::Check;

namespace {

bool Same(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  om::TurnData t;
  t.TurnDirectory = omfuzz::ScratchFolder();
  t.ReportName = "r";
  t.ReportExt = ".txt";
  const std::string bytes = omfuzz::Bytes(data + 1, size - 1);
  switch (data[0] % 3) {
    case 0: {
      om::WriteFileAtomically(om::PlanetInfoFileName(t), bytes);
      om::ReadPlanetInfoFile(t, false);
      const size_t read = t.PlanetInfos.size();
      om::WritePlanetInfoFile(t);
      const std::string first = omfuzz::FileBytes(om::PlanetInfoFileName(t));
      // Written, the values have the file's two decimals; from then on a
      // rewrite changes none of them.
      om::ReadPlanetInfoFile(t, false);
      Check(t.PlanetInfos.size() == read, "planets.omi loses records on a rewrite");
      const auto records = t.PlanetInfos;
      om::WritePlanetInfoFile(t);
      Check(omfuzz::FileBytes(om::PlanetInfoFileName(t)) == first, "planets.omi is not stable");
      om::ReadPlanetInfoFile(t, false);
      Check(t.PlanetInfos.size() == records.size(), "planets.omi loses records on a rewrite");
      for (size_t i = 0; i < records.size(); ++i) {
        const auto &a = records[i], &b = t.PlanetInfos[i];
        Check(Same(a.x, b.x) && Same(a.y, b.y) && Same(a.size, b.size) && Same(a.population, b.population) &&
                  Same(a.industry, b.industry) && Same(a.resources, b.resources),
              "planets.omi changes a value on a rewrite");
      }
      om::WritePlanetInfoFile(t);
      Check(omfuzz::FileBytes(om::PlanetInfoFileName(t)) == first, "planets.omi is not stable");
      break;
    }
    case 1: {
      om::WriteFileAtomically(om::TurnInfoFileName(t, 3), bytes);
      om::ReadTurnInfoFile(t, 3, false);
      om::WriteTurnInfoFile(t, 3);
      const std::string first = omfuzz::FileBytes(om::TurnInfoFileName(t, 3));
      const size_t count = t.TurnInfos.size();
      om::ReadTurnInfoFile(t, 3, false);
      Check(t.TurnInfos.size() == count, "a turn's file loses records on a rewrite");
      om::WriteTurnInfoFile(t, 3);
      Check(omfuzz::FileBytes(om::TurnInfoFileName(t, 3)) == first, "a turn's file is not stable");
      break;
    }
    default: {
      om::WriteFileAtomically(om::ShipsInfoFileName(t), bytes);
      om::ReadShipsInfoFile(t);
      om::WriteShipsInfoFile(t);
      const std::string first = omfuzz::FileBytes(om::ShipsInfoFileName(t));
      om::TurnData fresh;
      fresh.TurnDirectory = t.TurnDirectory;
      om::ReadShipsInfoFile(fresh);
      om::WriteShipsInfoFile(fresh);
      Check(omfuzz::FileBytes(om::ShipsInfoFileName(t)) == first, "ships.omi is not stable");
      break;
    }
  }
  return 0;
}
