// The simulator's texture files: reading the largest level, writing all levels, and the way
// back to a plain BMP file for the preview.
#include "DXTextureInternal.h"
#include "TextureIo.h"
#include "core/BmpHeader.h"
#include "dxerr8.h"

using dxtexture::SafeRelease;

namespace {

// The default branch also serves Argb32, so a kind added to DataKind later would become 32-bit
// here until it gets its own case.
D3DFORMAT FormatOf(fs70::DataKind kind) {
  switch (kind) {
    case fs70::DataKind::Dxt1:
      return D3DFMT_DXT1;
    case fs70::DataKind::Dxt3:
      return D3DFMT_DXT3;
    default:
      return D3DFMT_A8R8G8B8;
  }
}

// Opens path and reads its header; on success the file stands at the first level's data.
fs70::HeaderError ReadHeader(dxtexture::InputFile& file, fs70::Header& header) {
  uint8_t bytes[fs70::kHeaderBytes];
  size_t got = file.Read(bytes, sizeof bytes);
  return fs70::ParseHeader(bytes, got, file.Length(), header);
}

// Reads the largest level into a new one-level texture of the file's format.
HRESULT LoadLargestLevel(IDirect3DDevice8* device, dxtexture::InputFile& file,
                         const fs70::Header& header, IDirect3DTexture8** texture) {
  // The file's bytes are read before the texture is made, so a file that ends early leaves nothing
  // to release. ParseHeader has already capped levelBytes at 20 MiB, which bounds this buffer.
  std::vector<uint8_t> data;
  if (!dxtexture::TryResize(data, size_t(header.levelBytes))) return E_OUTOFMEMORY;
  if (file.Read(data.data(), data.size()) != data.size()) return D3DXERR_INVALIDDATA;
  HRESULT hr = D3DXCreateTexture(device, header.width, header.height, 1, 0, FormatOf(header.kind),
                                 D3DPOOL_MANAGED, texture);
  if (FAILED(hr)) return hr;
  hr = dxtexture::WriteLevelBytes(*texture, 0, header.kind, data.data());
  // The texture already exists at this point; releasing it leaves the caller with null, so both
  // callers can return without cleaning up.
  if (FAILED(hr)) SafeRelease(*texture);
  return hr;
}

// Why a file is no simulator texture: a plain BMP file (no FourCC in its compression field)
// that is damaged says how (cut short, format, size); otherwise what the simulator's header
// lacks.
const char* RefusalText(LPCSTR path, fs70::HeaderError error) {
  if (error == fs70::HeaderError::ShortHeader || error == fs70::HeaderError::Unsupported) {
    // The path is opened a second time because the caller's file has moved past its header and
    // InputFile cannot go back, while Check wants up to 1162 bytes from the start.
    dxtexture::InputFile file(path);
    std::vector<uint8_t> head(bmpfile::kHeadBytes);
    // Shrinks the buffer to what was read, so head.size() is the true count for both tests below;
    // a file that no longer opens gives 0.
    head.resize(file.Read(head.data(), head.size()));
    // Bytes 30 to 33 are the compression field, lowest byte first. The plain BMP values 0 and 3
    // leave bytes 31 to 33 zero, while "DXT5" puts characters there, so a non-zero byte means a
    // FourCC and the texture header's own error text is kept.
    const bool fourCC = head.size() >= 34 && (head[31] | head[32] | head[33]) != 0;
    bmpfile::Problem problem = bmpfile::Check(head.data(), head.size(), file.Length(), nullptr);
    if (!fourCC && problem != bmpfile::Problem::None && problem != bmpfile::Problem::NotBitmap)
      return bmpfile::ProblemText(problem);
  }
  return fs70::HeaderErrorText(error);
}

}  // namespace

// Reads 58 bytes because the tag ends there (54 + 4). A file that cannot be opened reads 0 bytes,
// which HasExtensionTag refuses before looking at the buffer.
bool dxtexture::IsSimulatorFile(LPCSTR path) {
  if (!path) return false;
  dxtexture::InputFile file(path);
  uint8_t bytes[58];
  return fs70::HasExtensionTag(bytes, file.Read(bytes, sizeof bytes));
}

// Loads the largest level into workTexture and describes it in info. The old workTexture goes
// first, so a failed call leaves none; readProblem then holds the reason, and it is null after
// success. info is written only on success.
BOOL DXTexture::ReadDXTBMP(LPCSTR source, D3DXIMAGE_INFO* info) {
  SafeRelease(workTexture);
  readProblem = "No file was named";
  if (!source || !info) return FALSE;
  dxtexture::InputFile file(source);
  if (!file.IsOpen()) {
    readProblem = DXGetErrorString8(file.OpenResult());
    return FALSE;
  }
  uint8_t bytes[fs70::kHeaderBytes];
  const size_t got = file.Read(bytes, sizeof bytes);
  fs70::Header header;
  fs70::HeaderError error = fs70::ParseHeader(bytes, got, file.Length(), header);
  // 32-bit data is taken only in the simulator's own form: a plain 32-bit BMP keeps its rows at
  // another offset.
  if (error == fs70::HeaderError::None && header.kind == fs70::DataKind::Argb32 &&
      !fs70::HasExtensionTag(bytes, got))
    error = fs70::HeaderError::Unsupported;
  if (error != fs70::HeaderError::None) {
    readProblem = RefusalText(source, error);
    return FALSE;
  }
  HRESULT hr = LoadLargestLevel(device, file, header, &workTexture);
  if (FAILED(hr)) {
    readProblem = hr == D3DXERR_INVALIDDATA ? fs70::HeaderErrorText(fs70::HeaderError::ShortData)
                                            : DXGetErrorString8(hr);
    return FALSE;
  }
  readProblem = nullptr;
  info->Width = header.width;
  info->Height = header.height;
  info->Depth = 1;
  info->MipLevels = 1;
  info->Format = FormatOf(header.kind);
  info->ResourceType = D3DRTYPE_TEXTURE;
  info->ImageFileFormat = D3DXIFF_BMP;
  return TRUE;
}

// Writes the levels of outputTexture that WrittenLevels selects, packed one after another behind
// the 74-byte header. A 256 x 256 DXT3 texture with a full chain gives seven levels, 256 down to 4
// wide, of 87376 bytes in total, and so a file of 87450 bytes.
BOOL DXTexture::ConvertDDSFSBMP(LPCSTR destination) {
  if (!outputTexture || !destination) return FALSE;
  D3DSURFACE_DESC desc;
  if (FAILED(outputTexture->GetLevelDesc(0, &desc))) return FALSE;
  fs70::DataKind kind;
  if (desc.Format == D3DFMT_DXT3)
    kind = fs70::DataKind::Dxt3;
  else if (desc.Format == D3DFMT_A8R8G8B8)
    kind = fs70::DataKind::Argb32;
  else
    return FALSE;

  auto written = fs70::WrittenLevels(kind, desc.Width, desc.Height, outputTexture->GetLevelCount());
  uint64_t total = 0;
  for (const auto& level : written) total += fs70::LevelBytes(kind, level.width, level.height);
  // The limit also keeps data.size() within the DWORD that WriteNewFile passes to WriteFile.
  if (total > 0xFFFFFFFFull - fs70::kHeaderBytes) return FALSE;  // the header's fields are 32-bit
  std::vector<uint8_t> data;
  try {
    data.reserve(size_t(total));
  } catch (...) {
    return FALSE;
  }
  for (UINT level = 0; level < written.size(); ++level)
    if (FAILED(dxtexture::AppendLevelBytes(outputTexture, level, kind, data))) return FALSE;
  auto header = fs70::MakeHeader(kind, desc.Width, desc.Height, uint32_t(data.size()));
  return dxtexture::WriteNewFile(destination, header.data(), header.size(), data);
}

// The image goes from the file to workTexture, then to an X8R8G8B8 outputTexture without alpha,
// which is flipped and saved. Both members serve as scratch space: what they held before is
// released on entry, and neither holds a texture on return.
BOOL DXTexture::ConvertFSBMP24Bit(LPCSTR source, LPCSTR destination) {
  ReleaseTextures();
  dxtexture::InputFile file(source);
  if (!file.IsOpen()) {
    REPORT(DXGetErrorString8(file.OpenResult()), "ConvertFSBMP24Bit::ReadFile");
    return FALSE;
  }
  fs70::Header header;
  fs70::HeaderError error = ReadHeader(file, header);
  if (error != fs70::HeaderError::None) {
    REPORT(fs70::HeaderErrorText(error), "ConvertFSBMP24Bit::ReadHeader");
    return FALSE;
  }
  width = header.width;
  height = header.height;
  levels = 1;
  // The whole largest level is read (the file's length was checked against it).
  HRESULT hr = LoadLargestLevel(device, file, header, &workTexture);
  if (FAILED(hr)) {
    REPORT(
        hr == D3DXERR_INVALIDDATA ? fs70::HeaderErrorText(fs70::HeaderError::ShortData) : nullptr,
        "ConvertFSBMP24Bit::D3DXCreateTexture");
    return FALSE;
  }
  hr = D3DXCreateTexture(device, width, height, 1, 0, D3DFMT_X8R8G8B8, D3DPOOL_MANAGED,
                         &outputTexture);
  if (FAILED(hr)) {
    REPORT(nullptr, "ConvertFSBMP24Bit::D3DXCreateTexture");
    ReleaseTextures();
    return FALSE;
  }
  // The first failing step sets failedStep, which skips the later ones. The releases below then
  // run on one path for success and failure, and hr still holds that step's code for the report.
  const char* failedStep = nullptr;
  hr = CopyLevels(workTexture, outputTexture);  // decompresses DXT data
  if (FAILED(hr)) failedStep = "ConvertFSBMP24Bit::CopyLevels";
  IDirect3DSurface8* surface = nullptr;
  if (!failedStep && FAILED(hr = outputTexture->GetSurfaceLevel(0, &surface)))
    failedStep = "ConvertFSBMP24Bit::GetSurfaceLevel";
  if (!failedStep && !FlipImage(surface)) {
    hr = lastError;
    failedStep = "ConvertFSBMP24Bit::FlipImage";
  }
  if (!failedStep &&
      FAILED(hr = D3DXSaveSurfaceToFile(destination, D3DXIFF_BMP, surface, nullptr, nullptr)))
    failedStep = "ConvertFSBMP24Bit::D3DXSaveSurfaceToFile";
  SafeRelease(surface);
  ReleaseTextures();
  if (failedStep) {
    REPORT(DXGetErrorString8(hr), failedStep);
    return FALSE;
  }
  return TRUE;
}
