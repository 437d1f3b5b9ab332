// Times reading an aircraft.cfg with 50 variations and writing it back, as the manager does
// (load the file, read the 19 keys of every variation, set them all again, write the text to
// disk), with our IniDocument, with the line-scanning model it replaced, and with Python's
// configparser on the same file (read, get the same keys, write), all in one run.
//   bench_aircraft_cfg [repetitions]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "AircraftFiles.h"
#include "IniDocument.h"
#include "LineScanIniDocument.h"

namespace {

namespace fs = std::filesystem;

// A twin's aircraft.cfg as the simulator's own tools leave it: the variations first, then the
// flight model's sections with their comments.
std::string AircraftCfg(int variations) {
  // Every line built here ends in CR LF and the text holds no other line feeds, so counting line
  // feeds later gives the number of lines.
  std::string t = "; Corvale Tarvik 64, variations kept by the manager\r\n\r\n";
  char line[256];
  // Each pass adds one section in three pieces, which share the one buffer and are appended before
  // it is used again. A section takes 21 lines: its header, 19 keys and the blank line that ends
  // the description piece.
  for (int k = 0; k < variations; ++k) {
    std::snprintf(line, sizeof line, "[fltsim.%d]\r\n", k);
    t += line;
    // snprintf cuts silently at 255 characters. The longest of the three pieces is under 200 with
    // a two-digit k, so a key added to one of them has to keep within that room.
    std::snprintf(line, sizeof line,
                  "title=Corvale Tarvik 64 N%03dCV\r\nsim=CVT64\r\nmodel=\r\npanel=\r\n"
                  "sound=\r\ntexture=%d\r\nkb_checklists=CVT64_check\r\nkb_reference=CVT64_ref\r\n"
                  "atc_id=N%03dCV\r\n",
                  k, k, k);
    t += line;
    std::snprintf(line, sizeof line,
                  "ui_manufacturer=\"Corvale\"\r\nui_type=\"Tarvik 64\"\r\n"
                  "ui_variation=\"Scheme %d\"\r\natc_parking_types=RAMP\r\natc_heavy=0\r\n"
                  "atc_airline=\r\natc_flight_number=\r\natc_id_color=0xffffffff\r\n"
                  "visual_damage=1\r\n",
                  k);
    t += line;
    std::snprintf(line, sizeof line,
                  "description=Twin-engine piston aircraft in paint scheme %d. Six seats, "
                  "retractable gear, full IFR avionics with an electronic HSI.\r\n\r\n",
                  k);
    t += line;
  }
  // These entries carry no line ends; the loop below the table adds them. The doubled backslash in
  // the performance entry puts a backslash and the letter n into the file, so that value stays on
  // one line.
  const char* rest[] = {
      "[General]",
      "performance=Cruise speed 190 kts\\nRange 1100 nm",
      "atc_type=CORVALE",
      "atc_model=CT64",
      "editable=1",
      "Category=airplane",
      "",
      "[WEIGHT_AND_BALANCE]",
      "max_gross_weight=5500",
      "empty_weight=3900",
      "reference_datum_position=0,0,0",
      "empty_weight_CG_position=-1.5,0,0",
      "max_number_of_stations=6",
      "station_load.0=170, 2.0, -1.5, 0.0 ; pilot",
      "station_load.1=170, 2.0, 1.5, 0.0 ; co-pilot",
      "station_load.2=170, -1.0, -1.5, 0.0",
      "station_load.3=170, -1.0, 1.5, 0.0",
      "station_load.4=170, -4.0, -1.5, 0.0",
      "station_load.5=100, -7.0, 0.0, 0.0 ; baggage",
      "empty_weight_pitch_MOI=6000",
      "empty_weight_roll_MOI=8000",
      "empty_weight_yaw_MOI=12000",
      "",
      "[flight_tuning]",
      "cruise_lift_scalar=1.0",
      "parasite_drag_scalar=1.0",
      "induced_drag_scalar=1.0",
      "elevator_effectiveness=1.0",
      "aileron_effectiveness=1.0",
      "rudder_effectiveness=1.0",
      "pitch_stability=1.0",
      "roll_stability=1.0",
      "yaw_stability=1.0",
      "elevator_trim_effectiveness=1.0",
      "",
      "[GeneralEngineData]",
      "engine_type=0",
      "Engine.0=-1.5, -6.0, 0.0",
      "Engine.1=-1.5, 6.0, 0.0",
      "fuel_flow_scalar=1.0",
      "min_throttle_limit=0.0",
      "",
      "[piston_engine]",
      "power_scalar=1.0",
      "cylinder_displacement=85.8",
      "compression_ratio=8.5",
      "number_of_cylinders=6",
      "max_rated_rpm=2700",
      "max_rated_hp=310",
      "fuel_metering_type=1",
      "cooling_type=0",
      "normalized_starter_torque=0.3",
      "turbocharged=1",
      "max_design_mp=40",
      "min_design_mp=0",
      "critical_altitude=18000",
      "emergency_boost_type=0",
      "emergency_boost_mp_offset=0",
      "emergency_boost_gain_offset=0",
      "fuel_air_auto_mixture=0",
      "auto_ignition=0",
      "max_rpm_mechanical_efficiency_scalar=1.0",
      "idle_rpm_mechanical_efficiency_scalar=1.0",
      "max_rpm_friction_scalar=1.0",
      "idle_rpm_friction_scalar=1.0",
      "",
      "[propeller]",
      "thrust_scalar=1.0",
      "propeller_type=0",
      "propeller_diameter=6.5",
      "propeller_blades=3",
      "propeller_moi=8.0",
      "beta_max=42.0",
      "beta_min=14.0",
      "min_gov_rpm=1800",
      "prop_tc=0.1",
      "gear_reduction_ratio=1.0",
      "fixed_pitch_beta=0",
      "low_speed_theory_limit=80",
      "prop_sync_available=1",
      "prop_deice_available=1",
      "prop_feathering_available=1",
      "prop_auto_feathering_available=0",
      "min_rpm_for_feather=700",
      "beta_feather=82",
      "",
      "[electrical]",
      "max_battery_voltage=24.0",
      "generator_alternator_voltage=28.0",
      "max_generator_alternator_amps=95.0",
      "engine_generator_map=1,1",
      "electric_always_available=0",
      "flap_motor=0, 5 , 17.0",
      "gear_motor=0, 5 , 17.0",
      "autopilot=0, 5 , 17.0",
      "avionics_bus=0, 10, 17.0",
      "avionics=1, 5 , 17.0",
      "pitot_heat=0, 2 , 17.0",
      "additional_system=0, 20, 17.0",
      "marker_beacon=1, 2 , 17.0",
      "gear_warning=0, 2 , 17.0",
      "fuel_pump=0, 5 , 17.0",
      "starter1=0, 20, 17.0",
      "light_nav=0, 5 , 17.0",
      "light_beacon=0, 5 , 17.0",
      "light_landing=0, 5 , 17.0",
      "light_taxi=0, 5 , 17.0",
      "light_strobe=0, 5 , 17.0",
      "light_panel=0, 5 , 17.0",
      "",
      "[contact_points]",
      "static_pitch=0.0",
      "static_cg_height=3.6",
      "tailwheel_lock=0",
      "point.0=1, 9.20, 0.00, -3.95, 1500, 0, 0.47, 55.0, 0.25, 2.5, 0.90, 8.0, 8.0, 0, 0, 0",
      "point.1=1, -1.50, -5.40, -4.05, 2000, 1, 0.47, 0.0, 0.33, 2.5, 0.88, 7.0, 7.0, 2, 0, 0",
      "point.2=1, -1.50, 5.40, -4.05, 2000, 2, 0.47, 0.0, 0.33, 2.5, 0.88, 7.0, 7.0, 3, 0, 0",
      "point.3=2, -2.00, -21.0, 1.20, 1800, 0, 0.00, 0.0, 0.00, 0.0, 0.00, 0.0, 0.0, 5, 0, 0",
      "point.4=2, -2.00, 21.0, 1.20, 1800, 0, 0.00, 0.0, 0.00, 0.0, 0.00, 0.0, 0.0, 6, 0, 0",
      "point.5=2, -20.0, 0.00, 2.00, 1800, 0, 0.00, 0.0, 0.00, 0.0, 0.00, 0.0, 0.0, 9, 0, 0",
      "point.6=2, 11.0, 0.00, 0.00, 1800, 0, 0.00, 0.0, 0.00, 0.0, 0.00, 0.0, 0.0, 4, 0, 0",
      "max_number_of_points=7",
      "gear_system_type=1",
      "",
      "[lights]",
      "light.0=3, -21.20, -20.80, 1.40, fx_navred ,",
      "light.1=3, -21.20, 20.80, 1.40, fx_navgre ,",
      "light.2=3, -23.10, 0.00, 4.50, fx_navwhi ,",
      "light.3=2, -21.20, -20.90, 1.40, fx_strobe ,",
      "light.4=2, -21.20, 20.90, 1.40, fx_strobe ,",
      "light.5=1, -12.50, 0.00, 3.20, fx_beacon ,",
      "light.6=4, 2.00, 0.00, 1.90, fx_vclight ,",
      "light.7=5, 5.00, -5.40, -1.00, fx_landing ,",
      "",
      "[views]",
      "eyepoint=4.2, -1.0, 2.4",
      "",
      "[flaps.0]",
      "type=1",
      "span-outboard=0.5",
      "extending-time=10",
      "system_type=0",
      "damaging-speed=170",
      "blowout-speed=190",
      "lift_scalar=1.0",
      "drag_scalar=1.0",
      "pitch_scalar=1.0",
      "flaps-position.0=0",
      "flaps-position.1=15",
      "flaps-position.2=35",
      "",
      "[fuel]",
      "LeftMain=-1.5, -8.0, 0.0, 50.0, 0.0",
      "RightMain=-1.5, 8.0, 0.0, 50.0, 0.0",
      "LeftAux=-1.5, -12.0, 0.0, 25.0, 0.0",
      "RightAux=-1.5, 12.0, 0.0, 25.0, 0.0",
      "fuel_type=1",
      "number_of_tank_selectors=2",
      "electric_pump=1",
      "",
      "[airplane_geometry]",
      "wing_area=180.0",
      "wing_span=40.5",
      "wing_root_chord=5.2",
      "wing_dihedral=6.0",
      "wing_incidence=1.5",
      "wing_twist=-3.0",
      "oswald_efficiency_factor=0.74",
      "wing_winglets_flag=0",
      "wing_sweep=0.0",
      "wing_pos_apex_lon=1.5",
      "wing_pos_apex_vert=0.0",
      "htail_area=45.0",
      "htail_span=15.0",
      "htail_pos_lon=-18.0",
      "htail_pos_vert=0.0",
      "htail_incidence=0.0",
      "htail_sweep=5.0",
      "vtail_area=28.0",
      "vtail_span=6.5",
      "vtail_sweep=25.0",
      "vtail_pos_lon=-17.0",
      "vtail_pos_vert=3.0",
      "elevator_area=12.0",
      "aileron_area=10.0",
      "rudder_area=8.0",
      "elevator_up_limit=25.0",
      "elevator_down_limit=15.0",
      "aileron_up_limit=20.0",
      "aileron_down_limit=15.0",
      "rudder_limit=27.0",
      "elevator_trim_limit=20.0",
      "spoiler_limit=0.0",
      "spoilerons_available=0",
      "aileron_to_rudder_scale=0.0",
      "aileron_to_spoileron_scale=0.0",
      "min_ailerons_for_spoilerons=0",
      "min_flaps_for_spoilerons=0",
      "",
  };
  // The inner += returns t itself, so the entry and its CR LF are appended in place without a
  // temporary string.
  for (const char* l : rest) (t += l) += "\r\n";
  return t;
}

// Reads in binary so that CR LF arrives unchanged, which the byte comparison in main needs. A file
// that can't be opened gives an empty string, which main then sees as a difference from the text
// it wrote.
std::string ReadFile(const fs::path& path) {
  std::string bytes;
  if (std::FILE* f = std::fopen(path.string().c_str(), "rb")) {
    char chunk[16384];
    // fread returns the number of bytes it got, so the last, partly filled chunk adds just its own
    // bytes, and a return of zero ends the loop.
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, f)) > 0) bytes.append(chunk, got);
    std::fclose(f);
  }
  return bytes;
}

// Replaces the whole file, in binary so that the C library doesn't translate line ends. True means
// that every byte was accepted and the close succeeded.
bool WriteFile(const fs::path& path, const std::string& bytes) {
  std::FILE* f = std::fopen(path.string().c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // fclose comes first in the condition so that the file is closed even after a short write. It
  // also flushes what is still buffered, so an error such as a full disk may show only here.
  return std::fclose(f) == 0 && ok;
}

// Milliseconds of the fastest and the median of `reps` runs.
struct Timing {
  double best, median;
};

// Runs the work reps times, timing each run by itself, and sorts the times to pick two of them.
// reps must be at least 1, because front() on an empty vector is undefined; the callers pass 3 or
// more.
Timing Time(int reps, const std::function<void()>& run) {
  std::vector<double> ms;
  for (int i = 0; i < reps; ++i) {
    const auto t0 = std::chrono::steady_clock::now();
    run();
    // The clock is read before push_back runs, so the growth of the vector isn't part of a
    // measured time.
    ms.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  std::sort(ms.begin(), ms.end());
  // With an even count this takes the upper of the two middle values: 200 runs give index 100, 10
  // runs give index 5.
  return {ms.front(), ms[ms.size() / 2]};
}

// The manager's round trip: load, read every variation, set every key again, save.
void ManagerRoundTrip(const fs::path& in, const fs::path& out) {
  // A new document for each run, so loading and parsing are paid for every time and no state is
  // carried over from the run before.
  IniDocument doc;
  // A failure stops the program, since a round trip that skipped its work would enter the timings
  // as a very fast one.
  if (!doc.Load(in.string())) std::abort();
  // Static, so it is constructed once, in the untimed call that main makes first, and its
  // construction stays out of the measured runs.
  static AircraftRecord record;
  // Reading has to come before writing, because the record filled here is the source of the values
  // set again. They are the values just read, which is why main can expect the text to come out
  // unchanged.
  ReadVariations(doc, &record);
  WriteVariations(doc, record);
  if (!WriteFile(out, doc.Text())) std::abort();
}

// The same calls on the model that scanned the lines for every lookup.
void LineScanRoundTrip(const fs::path& in, const fs::path& out) {
  LineScanIniDocument doc;
  if (!doc.Load(in.string())) std::abort();
  // One flat list, section after section with the keys in table order. With 19 keys, the first
  // value of section 2 is at index 38.
  std::vector<std::string> values;
  int k = 0;
  // Stops at the first section without a title or at kMaxVariations, and k is then the number of
  // sections read. The bound is tested first, so a full file costs no lookup past its last
  // variation. The file spells the key in lower case, so the loop counts on names being matched
  // without regard to case.
  for (; k < kMaxVariations && !doc.Get(FltsimSection(k), "Title").empty(); ++k)
    for (const FltsimKey& key : kFltsimKeys) values.push_back(doc.Get(FltsimSection(k), key.name));
  // The loops below visit sections and keys in the same order as the reading loops, so a running
  // index is enough to pair each value with its key. Changing the order in one place alone would
  // mix up the values.
  size_t v = 0;
  for (int j = 0; j < k; ++j)
    for (const FltsimKey& key : kFltsimKeys) doc.Set(FltsimSection(j), key.name, values[v++]);
  if (!WriteFile(out, doc.Text())) std::abort();
}

// Script text with a %KEYS% marker that main replaces with the quoted key names; the other percent
// signs are Python's own. The clock starts inside the loop, so starting the interpreter and
// importing modules isn't counted. latin-1 maps every byte to a character, so decoding can't fail.
// configparser drops comments when it writes, so its output isn't compared with the input. The
// last line prints the three numbers that main scans: variations, best and median.
const char kPythonBench[] = R"(
import configparser, sys, time
src, dst, reps = sys.argv[1], sys.argv[2], int(sys.argv[3])
keys = [%KEYS%]
times = []
for _ in range(reps):
    t0 = time.perf_counter()
    cp = configparser.RawConfigParser(strict=False, interpolation=None)
    cp.read(src, encoding='latin-1')
    k = 0
    values = []
    while cp.has_section('fltsim.%d' % k) and cp.get('fltsim.%d' % k, 'title', fallback=''):
        s = cp['fltsim.%d' % k]
        values.append([s.get(key, '') for key in keys])
        k += 1
    for j, row in enumerate(values):
        s = cp['fltsim.%d' % j]
        for key, value in zip(keys, row):
            s[key] = value
    with open(dst, 'w', encoding='latin-1', newline='\r\n') as f:
        cp.write(f)
    times.append((time.perf_counter() - t0) * 1000.0)
times.sort()
print(k, times[0], times[len(times) // 2])
)";

}  // namespace

int main(int argc, char** argv) {
  // atoi gives 0 for text that isn't a number, so "abc" and "1" both become 3 repetitions.
  const int reps = argc > 1 ? std::max(3, std::atoi(argv[1])) : 200;
  // The process id in the name keeps two benchmarks running at the same time out of each other's
  // files.
  const fs::path folder =
      fs::temp_directory_path() / ("bench_aircraft_cfg_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  // Input and output are separate files, so every run loads the same generated text and never the
  // result of an earlier run.
  const fs::path cfg = folder / "aircraft.cfg", out = folder / "aircraft.out";
  const std::string text = AircraftCfg(kMaxVariations);
  if (!WriteFile(cfg, text)) return 1;
  size_t lines = std::count(text.begin(), text.end(), '\n');
  std::printf("aircraft.cfg: %d variations, %zu lines, %zu bytes\n", kMaxVariations, lines,
              text.size());

  // An untimed first run. Its output is what the byte check reads, and it brings the files into
  // the system's cache before the clock starts.
  ManagerRoundTrip(cfg, out);
  // Compared with the text in memory rather than with the input file read back, so damage done
  // while writing the input would show as well.
  const bool same = ReadFile(out) == text;
  std::printf("written back byte for byte: %s\n", same ? "yes" : "NO");

  const Timing ours = Time(reps, [&] { ManagerRoundTrip(cfg, out); });
  // The other models get fewer runs, a twentieth here and a quarter for Python, but at least 3.
  // With 200 repetitions that is 10 and 50. The figures are times per run, so the counts needn't
  // match.
  const Timing scan = Time(std::max(3, reps / 20), [&] { LineScanRoundTrip(cfg, out); });

  // Builds the inside of a Python list, such as 'a', 'b', with the comma left out before the first
  // name. The names are put between single quotes unescaped, so a key name must not contain one.
  std::string keys;
  for (const FltsimKey& key : kFltsimKeys)
    keys += std::string(keys.empty() ? "" : ", ") + "'" + key.name + "'";
  std::string script = kPythonBench;
  // 6 is the length of the marker. If the marker were missing from the script, find would return
  // npos and replace would throw.
  script.replace(script.find("%KEYS%"), 6, keys);
  const fs::path py = folder / "configparser_bench.py";
  WriteFile(py, script);
  // The arguments follow the order in which the script reads sys.argv: source, destination,
  // repetitions.
  const std::string command = "python3 " + py.string() + " " + cfg.string() + " " +
                              (folder / "aircraft.py.out").string() + " " +
                              std::to_string(std::max(3, reps / 4));
  int pyVariations = 0;
  double pyBest = 0, pyMedian = 0;
  bool havePython = false;
  if (std::FILE* p = popen(command.c_str(), "r")) {
    // popen succeeds once a shell has started, even if the shell finds no python3. Only three
    // parsed numbers therefore count as a result.
    havePython = std::fscanf(p, "%d %lf %lf", &pyVariations, &pyBest, &pyMedian) == 3;
    pclose(p);
  }

  std::printf("\n%-34s %10s %10s\n", "read + write back", "best ms", "median ms");
  std::printf("%-34s %10.3f %10.3f\n", "IniDocument (indexed)", ours.best, ours.median);
  std::printf("%-34s %10.3f %10.3f\n", "line-scanning model", scan.best, scan.median);
  if (havePython)
    std::printf("%-34s %10.3f %10.3f   (%d variations read)\n", "Python configparser", pyBest,
                pyMedian, pyVariations);
  // A ratio of medians, so a value above 1 means that IniDocument was faster.
  std::printf("\nline-scanning model / ours: %.1fx (median)\n", scan.median / ours.median);
  // The goal is tested on the unrounded ratio while one decimal is printed: 4.96 shows as 5.0x and
  // still counts as not met.
  if (havePython)
    std::printf("configparser / ours:        %.1fx (median)   goal >= 5x: %s\n",
                pyMedian / ours.median, pyMedian / ours.median >= 5 ? "met" : "NOT met");
  else
    std::printf("configparser: python3 not found\n");
  std::printf("ours under 4 ms:            %s\n", ours.median < 4.0 ? "met" : "NOT met");
  fs::remove_all(folder);
  // The exit status reports the byte comparison alone. Missing a speed goal or having no Python
  // result doesn't make the run fail.
  return same ? 0 : 1;
}
