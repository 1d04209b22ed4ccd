// Benchmark of the restart file at the model limits: 40000 nodes, 60000
// elements, 20000 materials and geometries and 500 flooded members are
// written by WRRST2 and read back by RDRST2, and the time of each is printed
// with the bytes per second.  Each record is built in memory and written with
// one call, and read with one call before it is taken apart, so both take one
// buffered pass over the file whatever the number of items; a time that
// grows faster than the file shows a fault.  The file is written in a folder
// of TMPDIR (else /tmp), removed at the end.
//
// Usage: restart_io [repeats]   (the fastest of REPEATS runs counts; default 3)
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/area.h"
#include "common/elmcom.h"
#include "common/flocom.h"
#include "common/fsqcom.h"
#include "common/geocom.h"
#include "common/matcom.h"
#include "common/nodcom.h"
#include "common/sizcom.h"
#include "common/unitcom.h"
#include "framework/units.h"
#include "main/restart.h"

namespace fs = std::filesystem;

namespace {

/// A model at the table limits, every value distinct.
void fill_model() {
  SIZCOM.NNODE = SizCom::MAXNOD;
  SIZCOM.NELEM = SizCom::MAXELE;
  SIZCOM.NMATE = SizCom::MAXMAT;
  SIZCOM.NGEOM = SizCom::MAXGEO;
  for (int i = 1; i <= SizCom::MAXNOD; ++i) {
    NODCOM.NODNUM(i) = i;
    NODCOM.NODX(i) = i;
    NODCOM.NODY(i) = 0.5 * i;
    NODCOM.NODZ(i) = -0.25 * i;
  }
  for (int e = 1; e <= SizCom::MAXELE; ++e) {
    for (int k = 1; k <= 6; ++k) ELMCOM.ELMTOP(k, e) = e + k;
    ELMCOM.ELMNUM(e) = ELMCOM.ELMREF(e) = e;
  }
  for (int g = 1; g <= SizCom::MAXGEO; ++g) {
    GEOCOM.GEONUM(g) = g;
    GEOCOM.GEOTYP(g) = 4;
    for (int k = 1; k <= 7; ++k) GEOCOM.GEOPAR(g, k) = g + 0.1 * k;
  }
  for (int m = 1; m <= SizCom::MAXMAT; ++m) {
    MATCOM.MATNUM(m) = m;
    MATCOM.MATVAL(m) = 7850.0 + m;
  }
  FSQCOM.NOFSEQ = 1;
  FSQCOM.NFSEQ(1, 1) = FloCom::MAXMEM;
}

double seconds_since(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace

int main(int argc, char** argv) {
  const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  const char* tmp = std::getenv("TMPDIR");
  const fs::path dir = fs::path(tmp && *tmp ? tmp : "/tmp") / ("tidewright-restart-io-" + std::to_string(getpid()));
  fs::create_directories(dir);
  const std::string path = (dir / "tidewright.res").string();

  double write = 1e30, read = 1e30;
  for (int r = 0; r < repeats; ++r) {
    tw::reset_all_areas();
    fill_model();
    tw::units::OpenMode m;
    m.disposition = tw::units::OpenMode::Disposition::New;
    m.formatted = false;
    if (tw::units::open(UNITCOM.NRST, path, m) != 0) {
      std::fprintf(stderr, "cannot open %s\n", path.c_str());
      return 1;
    }
    auto t0 = std::chrono::steady_clock::now();
    WRRST2();
    write = std::min(write, seconds_since(t0));
    tw::reset_all_areas();
    t0 = std::chrono::steady_clock::now();
    RDRST2();
    read = std::min(read, seconds_since(t0));
    tw::units::close(UNITCOM.NRST);
  }
  const double mb = static_cast<double>(fs::file_size(path)) / 1.0e6;
  std::printf("restart file of %.1f MB: WRRST2 %.4f s (%.0f MB/s), RDRST2 %.4f s (%.0f MB/s)\n", mb, write, mb / write,
              read, mb / read);
  fs::remove_all(dir);
  return 0;
}
