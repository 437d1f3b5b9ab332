// DirectX .x model files in their text and binary forms (not the compressed ones, "tzip" and
// "bzip"), as D3DXLoadMeshFromX reads them: every Mesh of
// the file (top-level or inside Frames, placed by the frames' FrameTransformMatrix) merged into
// one triangle list with per-vertex normals and texture coordinates, and the materials of each
// mesh's MeshMaterialList (inline or by reference) with their texture file names. Templates,
// animations and other objects are skipped. Win32-free.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace xmesh {

struct XMaterial {
  float diffuse[4] = {0.5f, 0.5f, 0.5f, 1.0f};  // faceColor: red, green, blue, alpha
  float power = 0.0f;
  float specular[3] = {0, 0, 0};
  float emissive[3] = {0, 0, 0};
  std::string texture;  // TextureFilename, as written in the file; empty when none
};

struct XMeshData {
  // One entry per vertex after splitting a position that has several normals.
  std::vector<float> positions;         // x, y, z
  std::vector<float> normals;           // x, y, z; empty when no mesh of the file has normals
  std::vector<float> uvs;               // u, v; empty when no mesh has texture coordinates
  std::vector<uint32_t> indices;        // three per triangle
  std::vector<uint32_t> faceMaterials;  // one per triangle, into materials
  std::vector<XMaterial> materials;     // at least one
  size_t vertexCount() const { return positions.size() / 3; }
  size_t faceCount() const { return faceMaterials.size(); }
};

enum class XStatus {
  kOk,
  kNotAnXFile,   // no "xof " header
  kUnsupported,  // compressed .x files, a float size other than 32 or 64 bits, or a version
                 // other than 3.2 / 3.3
  kSyntax,       // the text cannot be read (with the line in the message)
  kBadMesh,      // counts or indices that do not fit
  kNoMesh,       // no mesh with at least one triangle
};

// On failure, message (when given) says what and where.
XStatus ParseXFile(const uint8_t* data, size_t size, XMeshData& out, std::string* message);

}  // namespace xmesh
