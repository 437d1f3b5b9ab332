// libFuzzer harness: any byte string as a .x model file. A mesh the parser accepts must be
// consistent: three indices per face, each naming a vertex, a material per face naming one of
// the materials, and normals and texture coordinates for every vertex when present.
#include <cstdint>
#include <string>
#include <vector>

#include "XFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> file(data, data + size);
  xmesh::XMeshData mesh;
  std::string message;
  if (xmesh::ParseXFile(file.data(), file.size(), mesh, &message) != xmesh::XStatus::kOk) {
    if (message.empty()) __builtin_trap();
    return 0;
  }
  const size_t vertices = mesh.vertexCount();
  if (mesh.positions.size() != 3 * vertices || mesh.indices.size() != 3 * mesh.faceCount() ||
      mesh.materials.empty())
    __builtin_trap();
  if (!mesh.normals.empty() && mesh.normals.size() != 3 * vertices) __builtin_trap();
  if (!mesh.uvs.empty() && mesh.uvs.size() != 2 * vertices) __builtin_trap();
  for (uint32_t index : mesh.indices)
    if (index >= vertices) __builtin_trap();
  for (uint32_t material : mesh.faceMaterials)
    if (material >= mesh.materials.size()) __builtin_trap();
  return 0;
}
