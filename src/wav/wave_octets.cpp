/*
 * Assembles a WAV file in memory, every field little-endian. First comes the format chunk body,
 * then the WAVE body with its chunks, then the RIFF wrapper around that body. Each part is built
 * in its own vector first, because a size field must be written before the bytes it counts. Forged
 * sizes in the plan replace only size fields; the bytes written stay the true ones.
 */
#include "wav/wave_octets.h"

#include <array>

namespace {

constexpr uint16_t kFormatExtensible = 0xFFFE;
// The 14 bytes that follow the format code in a KSDATAFORMAT subtype GUID.
constexpr std::array<uint8_t, 14> kSuiteGuid = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                                0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

// Low byte first, as RIFF fields are little-endian.
void Ajoute16(std::vector<uint8_t>& o, uint16_t v) {
  o.push_back(static_cast<uint8_t>(v));
  o.push_back(static_cast<uint8_t>(v >> 8));
}
void Ajoute32(std::vector<uint8_t>& o, uint32_t v) {
  for (int i = 0; i < 4; ++i) o.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
// Pads a short id with spaces and drops characters past four, so every id takes exactly four
// bytes.
void AjouteId(std::vector<uint8_t>& o, const std::string& id) {
  for (size_t i = 0; i < 4; ++i) o.push_back(i < id.size() ? static_cast<uint8_t>(id[i]) : ' ');
}
// taille is written as given, so a forged size can disagree with the body. The pad byte of an odd
// body is not counted in taille but is counted in the enclosing size.
void AjouteChunk(std::vector<uint8_t>& o, const std::string& id, const std::vector<uint8_t>& corps,
                 uint32_t taille) {
  AjouteId(o, id);
  Ajoute32(o, taille);
  o.insert(o.end(), corps.begin(), corps.end());
  if (corps.size() % 2 != 0) o.push_back(0);
}

}  // namespace

std::vector<uint8_t> ConstruitWave(const PlanWave& plan) {
  std::vector<uint8_t> fmt;
  // Block align is channels times whole bytes per sample: stereo 16-bit gives 2 * 2 = 4, and 8000
  // Hz then averages 32000 bytes per second.
  const uint16_t align = static_cast<uint16_t>(plan.channels * (plan.bitsPerSample / 8));
  Ajoute16(fmt, plan.format);
  Ajoute16(fmt, plan.channels);
  Ajoute32(fmt, plan.sampleRate);
  Ajoute32(fmt, plan.sampleRate * align);
  Ajoute16(fmt, align);
  Ajoute16(fmt, plan.bitsPerSample);
  // The extension adds 24 bytes, taking the chunk from 16 to 40: size 22, valid bits equal to the
  // width, a zero channel mask, then the subformat GUID led by the format code.
  if (plan.format == kFormatExtensible) {
    Ajoute16(fmt, 22);
    Ajoute16(fmt, plan.bitsPerSample);
    Ajoute32(fmt, 0);
    Ajoute16(fmt, plan.sousFormat);
    fmt.insert(fmt.end(), kSuiteGuid.begin(), kSuiteGuid.end());
  }

  std::vector<uint8_t> corps;
  AjouteId(corps, "WAVE");
  AjouteChunk(corps, "fmt ", fmt, static_cast<uint32_t>(fmt.size()));
  for (const ChunkWave& c : plan.chunksAvantDonnees) {
    AjouteChunk(corps, c.id, c.corps, static_cast<uint32_t>(c.corps.size()));
  }
  // dataSize forges only the field. donnees is written whole, so a field larger or smaller than
  // the bytes can be built.
  AjouteChunk(corps, "data", plan.donnees,
              plan.dataSize.value_or(static_cast<uint32_t>(plan.donnees.size())));

  std::vector<uint8_t> fichier;
  AjouteId(fichier, "RIFF");
  Ajoute32(fichier, plan.riffSize.value_or(static_cast<uint32_t>(corps.size())));
  fichier.insert(fichier.end(), corps.begin(), corps.end());
  return fichier;
}

std::vector<uint8_t> OctetsPcm16(const std::vector<int16_t>& valeurs) {
  std::vector<uint8_t> o;
  o.reserve(valeurs.size() * 2);
  for (int16_t v : valeurs) Ajoute16(o, static_cast<uint16_t>(v));
  return o;
}
