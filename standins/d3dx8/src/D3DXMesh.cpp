// D3DX meshes: buffers, the mesh object over a vertex and an index buffer, and the .x loaders.
#include <algorithm>
#include <cstring>
#include <map>
#include <string>

#include "SurfaceAccess.h"
#include "XFile.h"
#include "d3dx8.h"

using namespace d3dx8;

namespace {

// IUnknown's reference counting for our objects.
template <class Interface>
class RefCounted : public Interface {
 public:
  // Virtual because Release deletes through this base class; the derived destructor must still run
  // to free what the object holds.
  virtual ~RefCounted() = default;
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override {
    if (!object) return E_POINTER;
    // IUnknown is the one interface answered here; every other id gets a null pointer and
    // E_NOINTERFACE.
    if (riid == IID_IUnknown) {
      *object = static_cast<IUnknown*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++refs_; }
  ULONG STDMETHODCALLTYPE Release() override {
    // Kept in a local because refs_ no longer exists after the delete.
    ULONG left = --refs_;
    if (left == 0) delete this;
    return left;
  }

 private:
  // A new object starts with its creator's reference, so the result of new is handed to a caller
  // without another AddRef.
  ULONG refs_ = 1;
};

// A zero-filled block whose size is fixed at construction. It is never resized, so pointers into
// it, such as the texture names MakeMaterials stores, hold until the last Release.
class Buffer : public RefCounted<ID3DXBuffer> {
 public:
  explicit Buffer(size_t size) : bytes_(size, 0) {}
  LPVOID STDMETHODCALLTYPE GetBufferPointer() override { return bytes_.data(); }
  DWORD STDMETHODCALLTYPE GetBufferSize() override { return DWORD(bytes_.size()); }

 private:
  std::vector<uint8_t> bytes_;
};

// Built in steps: the constructor only takes a reference to the device, Create makes the two
// buffers, and BuildMesh then fills them and the attribute ranges. Drawing, locking and the buffer
// getters use the buffers without a null check, so they need a Create that succeeded.
class Mesh : public RefCounted<ID3DXMesh> {
 public:
  Mesh(IDirect3DDevice8* device, DWORD options, DWORD fvf, UINT stride)
      : device_(device), options_(options), fvf_(fvf), stride_(stride) {
    device_->AddRef();
  }
  // After a failed Create one or both buffers can still be null.
  ~Mesh() override {
    if (vertices_) vertices_->Release();
    if (indices_) indices_->Release();
    device_->Release();
  }

  // Expected to run once per mesh. On failure a vertex buffer already made stays with the mesh and
  // is freed by its destructor, so the caller just releases the mesh.
  HRESULT Create(DWORD vertexCount, DWORD faceCount) {
    vertexCount_ = vertexCount;
    faceCount_ = faceCount;
    // 65535 vertices still fit 16-bit indices, the highest being 65534; from 65536 on the mesh
    // becomes 32-bit even if the caller did not ask for it.
    const bool wide = (options_ & D3DXMESH_32BIT) || vertexCount > 0xFFFF;
    // Recorded so that GetOptions reports the real index width, which BuildMesh reads before it
    // writes indices.
    if (wide) options_ |= D3DXMESH_32BIT;
    DWORD extra = SoftwareUsage();
    HRESULT hr = device_->CreateVertexBuffer(
        vertexCount * stride_, Usage(options_, D3DXMESH_VB_WRITEONLY, D3DXMESH_VB_DYNAMIC) | extra,
        fvf_, Pool(options_, D3DXMESH_VB_SYSTEMMEM, D3DXMESH_VB_MANAGED), &vertices_);
    if (FAILED(hr)) return hr;
    // Three indices per face: 10 faces take 60 bytes with 16-bit indices and 120 with 32-bit ones.
    return device_->CreateIndexBuffer(
        faceCount * 3 * (wide ? 4 : 2),
        Usage(options_, D3DXMESH_IB_WRITEONLY, D3DXMESH_IB_DYNAMIC) | extra,
        wide ? D3DFMT_INDEX32 : D3DFMT_INDEX16,
        Pool(options_, D3DXMESH_IB_SYSTEMMEM, D3DXMESH_IB_MANAGED), &indices_);
  }

  std::vector<D3DXATTRIBUTERANGE>& Ranges() { return ranges_; }

  HRESULT STDMETHODCALLTYPE DrawSubset(DWORD attribId) override {
    // DrawSubset looks through the ranges for the attribute and binds format, vertices and indices
    // anew for each match. These bindings stay on the device afterwards.
    for (const D3DXATTRIBUTERANGE& r : ranges_) {
      if (r.AttribId != attribId || r.FaceCount == 0) continue;
      // In Direct3D 8 an FVF code passed as the shader handle selects the fixed-function vertex
      // pipeline.
      HRESULT hr = device_->SetVertexShader(fvf_);
      if (SUCCEEDED(hr)) hr = device_->SetStreamSource(0, vertices_, stride_);
      if (SUCCEEDED(hr)) hr = device_->SetIndices(indices_, 0);
      // Ranges count faces while the device wants the first index, hence the factor 3. VertexStart
      // and VertexCount tell it which span of vertices the indices touch.
      if (SUCCEEDED(hr))
        hr = device_->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, r.VertexStart, r.VertexCount,
                                           r.FaceStart * 3, r.FaceCount);
      if (FAILED(hr)) return hr;
    }
    return D3D_OK;  // an attribute without faces draws nothing
  }
  DWORD STDMETHODCALLTYPE GetNumFaces() override { return faceCount_; }
  DWORD STDMETHODCALLTYPE GetNumVertices() override { return vertexCount_; }
  DWORD STDMETHODCALLTYPE GetFVF() override { return fvf_; }
  DWORD STDMETHODCALLTYPE GetOptions() override { return options_; }
  HRESULT STDMETHODCALLTYPE GetDevice(LPDIRECT3DDEVICE8* device) override {
    if (!device) return D3DERR_INVALIDCALL;
    // The caller receives its own reference and must release it; the two buffer getters work the
    // same way.
    device_->AddRef();
    *device = device_;
    return D3D_OK;
  }
  HRESULT STDMETHODCALLTYPE GetVertexBuffer(LPDIRECT3DVERTEXBUFFER8* vb) override {
    if (!vb) return D3DERR_INVALIDCALL;
    vertices_->AddRef();
    *vb = vertices_;
    return D3D_OK;
  }
  HRESULT STDMETHODCALLTYPE GetIndexBuffer(LPDIRECT3DINDEXBUFFER8* ib) override {
    if (!ib) return D3DERR_INVALIDCALL;
    indices_->AddRef();
    *ib = indices_;
    return D3D_OK;
  }
  HRESULT STDMETHODCALLTYPE LockVertexBuffer(DWORD flags, BYTE** data) override {
    // Offset 0 and size 0 lock the whole buffer.
    return vertices_->Lock(0, 0, data, flags);
  }
  HRESULT STDMETHODCALLTYPE UnlockVertexBuffer() override { return vertices_->Unlock(); }
  HRESULT STDMETHODCALLTYPE LockIndexBuffer(DWORD flags, BYTE** data) override {
    return indices_->Lock(0, 0, data, flags);
  }
  HRESULT STDMETHODCALLTYPE UnlockIndexBuffer() override { return indices_->Unlock(); }
  HRESULT STDMETHODCALLTYPE GetAttributeTable(D3DXATTRIBUTERANGE* table, DWORD* size) override {
    if (!size) return D3DERR_INVALIDCALL;
    // The table needs room for every range, as the incoming *size is not read. A call with a null
    // table returns the count to allocate.
    if (table) std::copy(ranges_.begin(), ranges_.end(), table);
    *size = DWORD(ranges_.size());
    return D3D_OK;
  }

 private:
  // System memory wins if both flags are set, and with neither the buffer goes to the default
  // pool.
  static D3DPOOL Pool(DWORD options, DWORD systemMem, DWORD managed) {
    if (options & systemMem) return D3DPOOL_SYSTEMMEM;
    if (options & managed) return D3DPOOL_MANAGED;
    return D3DPOOL_DEFAULT;
  }
  static DWORD Usage(DWORD options, DWORD writeOnly, DWORD dynamic) {
    return (options & writeOnly ? D3DUSAGE_WRITEONLY : 0) |
           (options & dynamic ? D3DUSAGE_DYNAMIC : 0);
  }
  // A device that processes vertices in software (or may: mixed) needs buffers made for that.
  DWORD SoftwareUsage() const {
    D3DDEVICE_CREATION_PARAMETERS params;
    // If the device does not report its parameters, no extra usage flag is added.
    if (FAILED(device_->GetCreationParameters(&params))) return 0;
    return params.BehaviorFlags &
                   (D3DCREATE_SOFTWARE_VERTEXPROCESSING | D3DCREATE_MIXED_VERTEXPROCESSING)
               ? D3DUSAGE_SOFTWAREPROCESSING
               : 0;
  }

  // Holds a counted reference, so the device outlives the mesh.
  IDirect3DDevice8* device_;
  DWORD options_, fvf_;
  UINT stride_;
  DWORD vertexCount_ = 0, faceCount_ = 0;
  IDirect3DVertexBuffer8* vertices_ = nullptr;
  IDirect3DIndexBuffer8* indices_ = nullptr;
  // Empty until BuildMesh fills it through Ranges; until then DrawSubset draws nothing and reports
  // success.
  std::vector<D3DXATTRIBUTERANGE> ranges_;
};

D3DCOLORVALUE Colour(const float* rgb, float alpha) { return {rgb[0], rgb[1], rgb[2], alpha}; }

// D3DXMATERIAL records followed by their texture names, which the records point to.
HRESULT MakeMaterials(const std::vector<xmesh::XMaterial>& materials, LPD3DXBUFFER* out) {
  // The size is summed up first, because records and names share one buffer that cannot grow. Two
  // materials of which one uses "a.bmp" need two records plus 6 bytes, counting the terminator.
  size_t size = materials.size() * sizeof(D3DXMATERIAL);
  for (const auto& m : materials)
    if (!m.texture.empty()) size += m.texture.size() + 1;
  auto* buffer = new Buffer(size);
  auto* records = static_cast<D3DXMATERIAL*>(buffer->GetBufferPointer());
  // The names start right behind the last record, which leaves the records aligned at the front of
  // the buffer.
  char* names = reinterpret_cast<char*>(records + materials.size());
  for (size_t i = 0; i < materials.size(); ++i) {
    const xmesh::XMaterial& m = materials[i];
    D3DMATERIAL8& d = records[i].MatD3D;
    d.Diffuse = Colour(m.diffuse, m.diffuse[3]);
    // .x materials carry no ambient colour: D3DX leaves it black.
    d.Ambient = D3DCOLORVALUE{0, 0, 0, 0};
    d.Specular = Colour(m.specular, 1.0f);
    d.Emissive = Colour(m.emissive, 1.0f);
    d.Power = m.power;
    // Null tells the caller that the material has no texture.
    records[i].pTextureFilename = nullptr;
    if (!m.texture.empty()) {
      std::memcpy(names, m.texture.c_str(), m.texture.size() + 1);
      records[i].pTextureFilename = names;
      // Moves past the terminator to the next free byte, by the same amount the size loop counted.
      names += m.texture.size() + 1;
    }
  }
  *out = buffer;
  return D3D_OK;
}

// Neighbour of each face across each of its edges (edges compared by vertex index).
HRESULT MakeAdjacency(const std::vector<uint32_t>& indices, LPD3DXBUFFER* out) {
  // Faces are numbered as in the given indices. LoadFromMemory passes the sorted ones, so the
  // result matches the mesh's index buffer and not the file.
  const size_t faces = indices.size() / 3;
  std::map<std::pair<uint32_t, uint32_t>, std::vector<DWORD>> edges;
  for (size_t f = 0; f < faces; ++f)
    for (int e = 0; e < 3; ++e) {
      uint32_t a = indices[3 * f + e], b = indices[3 * f + (e + 1) % 3];
      // Smaller index first, because two neighbouring faces usually run along their shared edge in
      // opposite directions and must still find the same key.
      edges[{std::min(a, b), std::max(a, b)}].push_back(DWORD(f));
    }
  auto* buffer = new Buffer(faces * 3 * sizeof(DWORD));
  auto* adjacency = static_cast<DWORD*>(buffer->GetBufferPointer());
  for (size_t f = 0; f < faces; ++f)
    for (int e = 0; e < 3; ++e) {
      uint32_t a = indices[3 * f + e], b = indices[3 * f + (e + 1) % 3];
      // Stays like this when no other face shares the edge. For the faces (0, 1, 2) and (2, 1, 3),
      // which share edge 1-2, face 0 gets none, 1, none and face 1 gets 0, none, none.
      DWORD neighbour = 0xFFFFFFFF;
      // If more than two faces share an edge, the last other one in face order is taken.
      for (DWORD other : edges[{std::min(a, b), std::max(a, b)}])
        if (other != f) neighbour = other;
      adjacency[3 * f + e] = neighbour;
    }
  *out = buffer;
  return D3D_OK;
}

// The mesh's faces grouped by material (in material order, file order within a material), so
// each subset is one range of the index buffer.
HRESULT BuildMesh(const xmesh::XMeshData& data, DWORD options, IDirect3DDevice8* device,
                  std::vector<uint32_t>& sortedIndices, Mesh** out) {
  // The stride grows with each optional part: 12 bytes for the position alone, 24 with normals, 20
  // with texture coordinates, 32 with both. FVF vertices store the parts in this order, and the
  // copy loop below must follow it.
  DWORD fvf = D3DFVF_XYZ;
  UINT stride = 12;
  if (!data.normals.empty()) fvf |= D3DFVF_NORMAL, stride += 12;
  if (!data.uvs.empty()) fvf |= D3DFVF_TEX1, stride += 8;
  const size_t faces = data.faceCount(), vertices = data.vertexCount();

  // Maps the new face position to the face in the file. Materials 1, 0, 1 give the order 1, 0, 2;
  // the sort must be stable to keep faces 0 and 2 in file order.
  std::vector<DWORD> order(faces);
  for (size_t f = 0; f < faces; ++f) order[f] = DWORD(f);
  std::stable_sort(order.begin(), order.end(),
                   [&](DWORD a, DWORD b) { return data.faceMaterials[a] < data.faceMaterials[b]; });
  sortedIndices.resize(faces * 3);
  for (size_t f = 0; f < faces; ++f)
    for (int c = 0; c < 3; ++c) sortedIndices[3 * f + c] = data.indices[3 * order[f] + c];

  // The share flag is removed before the mesh stores its options, since Create makes a vertex
  // buffer of the mesh's own.
  auto* mesh = new Mesh(device, options & ~DWORD(D3DXMESH_VB_SHARE), fvf, stride);
  HRESULT hr = mesh->Create(DWORD(vertices), DWORD(faces));
  BYTE* v = nullptr;
  // Each step runs only if the ones before it succeeded, so any failure falls through to the
  // single cleanup below.
  if (SUCCEEDED(hr)) hr = mesh->LockVertexBuffer(0, &v);
  if (SUCCEEDED(hr)) {
    for (size_t i = 0; i < vertices; ++i) {
      float* p = reinterpret_cast<float*>(v + i * stride);
      std::memcpy(p, &data.positions[3 * i], 12);
      p += 3;
      if (!data.normals.empty()) std::memcpy(p, &data.normals[3 * i], 12), p += 3;
      if (!data.uvs.empty()) std::memcpy(p, &data.uvs[2 * i], 8);
    }
    mesh->UnlockVertexBuffer();
  }
  BYTE* ix = nullptr;
  if (SUCCEEDED(hr)) hr = mesh->LockIndexBuffer(0, &ix);
  if (SUCCEEDED(hr)) {
    // Asked from the mesh and not from the options parameter, because Create may have switched to
    // 32-bit.
    const bool wide = mesh->GetOptions() & D3DXMESH_32BIT;
    for (size_t i = 0; i < sortedIndices.size(); ++i) {
      if (wide)
        reinterpret_cast<uint32_t*>(ix)[i] = sortedIndices[i];
      else
        reinterpret_cast<uint16_t*>(ix)[i] = uint16_t(sortedIndices[i]);
    }
    mesh->UnlockIndexBuffer();
  }
  if (FAILED(hr)) {
    // Drops the only reference, so the destructor frees the buffers and the device reference.
    mesh->Release();
    return hr;
  }
  // The outer loop has no step of its own: the inner one moves f past a run of faces with equal
  // material. Sorted materials 0, 1, 1 give one range at face 0 with 1 face and one at face 1 with
  // 2 faces.
  for (size_t f = 0; f < faces;) {
    D3DXATTRIBUTERANGE r = {data.faceMaterials[order[f]], DWORD(f), 0, 0, 0};
    uint32_t low = UINT32_MAX, high = 0;
    for (; f < faces && data.faceMaterials[order[f]] == r.AttribId; ++f, ++r.FaceCount)
      for (int c = 0; c < 3; ++c) {
        low = std::min(low, sortedIndices[3 * f + c]);
        high = std::max(high, sortedIndices[3 * f + c]);
      }
    // The span from lowest to highest index, including vertices the subset does not use: indices
    // 4, 9 and 6 give start 4 and count 6. A range holds at least one face, so low and high have
    // been set.
    r.VertexStart = low;
    r.VertexCount = high - low + 1;
    mesh->Ranges().push_back(r);
  }
  *out = mesh;
  return D3D_OK;
}

HRESULT LoadFromMemory(const BYTE* memory, size_t size, DWORD options, IDirect3DDevice8* device,
                       LPD3DXBUFFER* adjacency, LPD3DXBUFFER* materials, PDWORD materialCount,
                       LPD3DXMESH* meshOut) {
  // Adjacency, materials and the material count are optional. The pointer outputs are cleared
  // before parsing, so after a later error the caller finds null in them; the count is written on
  // success alone.
  if (!memory || !device || !meshOut) return D3DERR_INVALIDCALL;
  *meshOut = nullptr;
  if (adjacency) *adjacency = nullptr;
  if (materials) *materials = nullptr;
  xmesh::XMeshData data;
  std::string message;
  if (xmesh::ParseXFile(memory, size, data, &message) != xmesh::XStatus::kOk) {
    // The parser's message goes to the debugger output, as the caller receives just the error
    // code.
    OutputDebugStringA(("D3DXLoadMeshFromX: " + message + "\n").c_str());
    return D3DXERR_INVALIDDATA;
  }
  std::vector<uint32_t> sorted;
  Mesh* mesh = nullptr;
  HRESULT hr = BuildMesh(data, options, device, sorted, &mesh);
  if (FAILED(hr)) return hr;
  // Kept in locals until everything has succeeded, so that a failure can release them and the
  // caller does not see a partial result.
  LPD3DXBUFFER materialBuffer = nullptr, adjacencyBuffer = nullptr;
  if (materials) hr = MakeMaterials(data.materials, &materialBuffer);
  // Uses the index list in the order BuildMesh wrote it to the index buffer.
  if (SUCCEEDED(hr) && adjacency) hr = MakeAdjacency(sorted, &adjacencyBuffer);
  if (FAILED(hr)) {
    if (materialBuffer) materialBuffer->Release();
    mesh->Release();
    return hr;
  }
  if (materials) *materials = materialBuffer;
  if (adjacency) *adjacency = adjacencyBuffer;
  // Tells the caller how many records lie at the front of the material buffer, whose byte size
  // also includes the names.
  if (materialCount) *materialCount = DWORD(data.materials.size());
  *meshOut = mesh;
  return D3D_OK;
}

}  // namespace

extern "C" HRESULT WINAPI D3DXCreateBuffer(DWORD NumBytes, LPD3DXBUFFER* ppBuffer) {
  return Guarded([&]() -> HRESULT {
    // Checked inside the callback, before the allocation, so a null output pointer costs nothing.
    if (!ppBuffer) return D3DERR_INVALIDCALL;
    *ppBuffer = new Buffer(NumBytes);
    return D3D_OK;
  });
}

extern "C" HRESULT WINAPI D3DXLoadMeshFromXInMemory(const BYTE* Memory, DWORD SizeOfMemory,
                                                    DWORD Options, LPDIRECT3DDEVICE8 pDevice,
                                                    LPD3DXBUFFER* ppAdjacency,
                                                    LPD3DXBUFFER* ppMaterials, PDWORD pNumMaterials,
                                                    LPD3DXMESH* ppMesh) {
  return Guarded([&] {
    return LoadFromMemory(Memory, SizeOfMemory, Options, pDevice, ppAdjacency, ppMaterials,
                          pNumMaterials, ppMesh);
  });
}

extern "C" HRESULT WINAPI D3DXLoadMeshFromX(LPCSTR pFilename, DWORD Options,
                                            LPDIRECT3DDEVICE8 pDevice, LPD3DXBUFFER* ppAdjacency,
                                            LPD3DXBUFFER* ppMaterials, PDWORD pNumMaterials,
                                            LPD3DXMESH* ppMesh) {
  return Guarded([&]() -> HRESULT {
    if (!pFilename) return D3DERR_INVALIDCALL;
    std::vector<uint8_t> data;
    HRESULT hr = ReadWholeFile(pFilename, data);
    if (FAILED(hr)) return hr;
    // The file's bytes are freed when this callback ends; the mesh and the returned buffers hold
    // copies and do not refer to them.
    return LoadFromMemory(data.data(), data.size(), Options, pDevice, ppAdjacency, ppMaterials,
                          pNumMaterials, ppMesh);
  });
}
