#pragma once
// Synthetic trip logs for the benchmarks: a drive as a bounded random walk of
// engine speed, written as the gas controller's diagnostic software and an
// engine-controller scanner write their logs. Deterministic for a given seed.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

namespace veltaro::bench {

// Engine speed of a drive, one value per gas-controller sample, with idle stretches.
inline std::vector<uint16_t> drive_speeds(int samples, uint32_t seed) {
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> step(-45, 45), idle(0, 399);
  std::vector<uint16_t> drive(static_cast<size_t>(samples));
  int v = 850;
  for (auto& d : drive) {
    v = idle(rng) == 0 ? 800 : std::clamp(v + step(rng), 700, 6200);
    d = static_cast<uint16_t>(v);
  }
  return drive;
}

// Writes a value with two or three decimals and a decimal comma.
inline void put_decimal(std::string& out, double v, int decimals) {
  char buf[32];
  const int n = std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  for (int i = 0; i < n; ++i) out += buf[i] == '.' ? ',' : buf[i];
}

// A gas-controller log: a preamble, a header, then rows of ten columns with
// decimal commas, CR LF line ends. With petrol_stretches, every third stretch of
// 5000 samples runs on petrol (gas time 0).
inline std::string gas_log_text(const std::vector<uint16_t>& drive, bool petrol_stretches) {
  std::string text = "Diagnostic log\r\nECU 4.2 / 2026-07-29\r\n";
  text += "TIME;GIRI;BENZ;GAS;MAP;PGAS;TGAS;TRED;LAMBDA;ERR\r\n";
  text.reserve(drive.size() * 64);
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> jitter(0, 99);
  char stamp[48];
  for (size_t i = 0; i < drive.size(); ++i) {
    const int rpm = drive[i];
    const bool petrol = petrol_stretches && (i / 5000) % 3 == 0;
    const double benz = 1.8 + rpm / 900.0 + jitter(rng) / 100.0;
    const double map = 0.25 + rpm / 9000.0 + jitter(rng) / 1000.0;
    const long ms = static_cast<long>(i) * 100;
    std::snprintf(stamp, sizeof stamp, "%02ld:%02ld:%02ld.%03ld;%d;", ms / 3600000, ms / 60000 % 60,
                  ms / 1000 % 60, ms % 1000, rpm);
    text += stamp;
    put_decimal(text, benz, 2);
    text += ';';
    put_decimal(text, petrol ? 0.0 : benz * 1.18, 2);
    text += ';';
    put_decimal(text, map, 3);
    text += ';';
    put_decimal(text, 1.1 + jitter(rng) / 500.0, 2);
    text += ';' + std::to_string(30 + jitter(rng) / 10) + ';' + std::to_string(55 + jitter(rng) / 20) + ';';
    put_decimal(text, 0.95 + jitter(rng) / 1000.0, 2);
    text += ";0\r\n";
  }
  return text;
}

// An engine-controller scanner log of `records` rows sampling the drive every
// `k` gas samples from gas sample `b` on (speed with its own noise), with
// injection time and both fuel trims in percent.
inline std::string ecu_log_text(const std::vector<uint16_t>& drive, int records, double k, int b) {
  std::string text = "TIME;RPM;FUEL PW;STFT;LTFT\n";
  text.reserve(static_cast<size_t>(records) * 32);
  std::mt19937 rng(11);
  std::uniform_int_distribution<int> noise(-25, 25), trim(-80, 80);
  char row[96];
  for (int e = 0; e < records; ++e) {
    const long j = std::clamp<long>(std::lround(e * k) + b, 0, static_cast<long>(drive.size()) - 1);
    const int rpm = std::clamp(drive[static_cast<size_t>(j)] + noise(rng), 0, 65535);
    std::snprintf(row, sizeof row, "%.2f;%d;%.2f;%.1f;%.1f\n", e * 0.12, rpm, 1.8 + rpm / 900.0,
                  trim(rng) / 10.0, trim(rng) / 20.0);
    text += row;
  }
  return text;
}

// A drive over the whole of the largest map: engine speed (150 to 9950 rpm)
// and engine load (0 to 1) as two independent bounded random walks, so that
// every speed meets every load in the course of a long drive.
struct WideDrive {
  std::vector<uint16_t> speed;
  std::vector<float> load;
};

inline WideDrive wide_drive(int samples, uint32_t seed) {
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> step(-90, 90);
  std::uniform_real_distribution<float> load_step(-0.04f, 0.04f);
  WideDrive d;
  d.speed.resize(static_cast<size_t>(samples));
  d.load.resize(static_cast<size_t>(samples));
  int v = 850;
  float load = 0.3f;
  for (size_t i = 0; i < d.speed.size(); ++i) {
    v = std::clamp(v + step(rng), 150, 9950);
    load = std::clamp(load + load_step(rng), 0.0f, 1.0f);
    d.speed[i] = static_cast<uint16_t>(v);
    d.load[i] = load;
  }
  return d;
}

// Petrol injection time of a wide drive's load, 0,95 to 26,45 ms: the whole
// range of injection-time points 1,0 to 26,4 with their tolerance.
inline double wide_injection(float load, int jitter) { return 1.0 + 25.4 * load + (jitter - 50) / 1000.0; }

// A gas-controller log of a wide drive, laid out as gas_log_text's. With
// petrol_stretch > 0, stretches of that many samples alternate between petrol
// (gas time 0) and gas, petrol first; gas injection and pressure run a little
// richer on gas.
inline std::string wide_gas_log_text(const WideDrive& d, int petrol_stretch) {
  std::string text = "Diagnostic log\r\nECU 4.2 / 2026-07-29\r\n";
  text += "TIME;GIRI;BENZ;GAS;MAP;PGAS;TGAS;TRED;LAMBDA;ERR\r\n";
  text.reserve(d.speed.size() * 64);
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> jitter(0, 99);
  char stamp[48];
  for (size_t i = 0; i < d.speed.size(); ++i) {
    const bool petrol = petrol_stretch > 0 && (i / static_cast<size_t>(petrol_stretch)) % 2 == 0;
    const float load = d.load[i];
    const double benz = wide_injection(petrol ? load : load * 1.01f, jitter(rng));
    const double map = 0.15 + 0.85 * load + jitter(rng) / 10000.0;
    const long ms = static_cast<long>(i) * 100;
    std::snprintf(stamp, sizeof stamp, "%02ld:%02ld:%02ld.%03ld;%d;", ms / 3600000, ms / 60000 % 60,
                  ms / 1000 % 60, ms % 1000, int{d.speed[i]});
    text += stamp;
    put_decimal(text, benz, 2);
    text += ';';
    put_decimal(text, petrol ? 0.0 : benz * 1.18, 2);
    text += ';';
    put_decimal(text, map, 3);
    text += ';';
    put_decimal(text, 1.1 + jitter(rng) / 500.0, 2);
    text += ";35;60;";
    put_decimal(text, 0.95 + jitter(rng) / 1000.0, 2);
    text += ";0\r\n";
  }
  return text;
}

// An engine-controller scanner log of `records` rows sampling a wide drive
// every `k` samples from sample `b` on (speed with its own noise), laid out as
// ecu_log_text's: injection time over the whole point range, trims in percent.
inline std::string wide_ecu_log_text(const WideDrive& d, int records, double k, int b) {
  std::string text = "TIME;RPM;FUEL PW;STFT;LTFT\n";
  text.reserve(static_cast<size_t>(records) * 32);
  std::mt19937 rng(11);
  std::uniform_int_distribution<int> noise(-25, 25), trim(-80, 80), jitter(0, 99);
  char row[96];
  for (int e = 0; e < records; ++e) {
    const size_t j = static_cast<size_t>(
        std::clamp<long>(std::lround(e * k) + b, 0, static_cast<long>(d.speed.size()) - 1));
    const int rpm = std::clamp(d.speed[j] + noise(rng), 0, 65535);
    const double pw = wide_injection(d.load[j], jitter(rng));
    const double stft = trim(rng) / 10.0;
    const double ltft = trim(rng) / 20.0;
    std::snprintf(row, sizeof row, "%.2f;%d;%.2f;%.1f;%.1f\n", e * 0.12, rpm, pw, stft, ltft);
    text += row;
  }
  return text;
}

// A folder of its own for the logs of one benchmark run, removed at exit.
class LogFolder {
 public:
  explicit LogFolder(const char* tag) {
    std::error_code ec;
    dir_ = std::filesystem::temp_directory_path(ec) /
           (std::string("veltaro_") + tag + "_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_, ec);
  }
  ~LogFolder() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  LogFolder(const LogFolder&) = delete;
  LogFolder& operator=(const LogFolder&) = delete;

  std::string write(const char* name, const std::string& text) const {
    const std::string path = (dir_ / name).string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

 private:
  std::filesystem::path dir_;
};

}  // namespace veltaro::bench
