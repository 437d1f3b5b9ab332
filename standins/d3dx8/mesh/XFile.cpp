/*
 * Turns the bytes of a .x file into one merged mesh in two passes. ParseXFile checks the header
 * and picks a lexer; Parser then reads the tokens into a tree of XObjects, knowing the grammar but
 * not what the objects mean. Builder walks the finished tree, carries the frame transforms down to
 * the meshes, and appends vertices, triangles and materials to the shared output. It keeps
 * pointers into the tree, which must therefore be complete beforehand and outlive it. Finish has
 * to come after the last mesh, when it is known whether normals and texture coordinates are
 * wanted.
 */
#include "XFile.h"

#include "XLexer.h"

#include <cmath>
#include <cstring>
#include <unordered_map>

namespace xmesh {
namespace {

// Bounds the recursion of ReadObject and Walk: depth 64 is still accepted, depth 65 makes the
// parser fail.
constexpr int kMaxDepth = 64;
constexpr size_t kMaxCount = size_t(1) << 24;  // vertices, faces, normals per mesh

// One data object of the file: its numbers and strings in order, and its nested objects and
// references ({ name }) in order.
struct XObject {
  std::string type, name;
  bool reference = false;
  // Numbers, strings and children go into separate lists, so their order relative to one another
  // is lost; the builder tells children apart by their type.
  std::vector<double> numbers;
  std::vector<std::string> strings;
  std::vector<XObject> children;
};

class Parser {
 public:
  explicit Parser(XLexer& lexer) : lex_(lexer) {}

  bool ReadFile(std::vector<XObject>& objects) {
    for (;;) {
      Tok t = lex_.Next();
      if (t == Tok::kEnd) return true;
      if (t != Tok::kName) return Fail("a template or data object");
      if (lex_.text() == "template") {
        if (!SkipTemplate()) return false;
        continue;
      }
      objects.emplace_back();
      if (!ReadObject(objects.back(), 0)) return false;
    }
  }

  std::string message;

 private:
  bool Fail(const char* expected) {
    message = lex_.Where() + ": expected " + expected;
    return false;
  }

  bool SkipTemplate() {
    if (lex_.Next() != Tok::kName || lex_.Next() != Tok::kOpen) return Fail("a template name");
    if (!lex_.SkipBlock()) return Fail("the end of the template");
    return true;
  }

  // The object's type has just been read.
  bool ReadObject(XObject& object, int depth) {
    if (depth > kMaxDepth) return Fail("fewer nested objects");
    // Copied before the next call to Next, which overwrites the lexer's text.
    object.type = lex_.text();
    Tok t = lex_.Next();
    if (t == Tok::kName) {
      object.name = lex_.text();
      t = lex_.Next();
    }
    if (t == Tok::kGuid) t = lex_.Next();
    if (t != Tok::kOpen) return Fail("'{' after the object's type");
    for (;;) {
      t = lex_.Next();
      switch (t) {
        case Tok::kClose:
          return true;
        case Tok::kNumber:
          object.numbers.push_back(lex_.number());
          break;
        case Tok::kString:
          object.strings.push_back(lex_.text());
          break;
        case Tok::kName:
          object.children.emplace_back();
          if (!ReadObject(object.children.back(), depth + 1)) return false;
          break;
        case Tok::kOpen: {  // a reference: { name } or { name <guid> } or { <guid> }
          // Kept as a child with an empty type, so tests on the type pass it over. Only
          // ReadMaterialList resolves it, by name; a reference given by GUID alone has an empty
          // name.
          XObject ref;
          ref.reference = true;
          for (t = lex_.Next(); t == Tok::kName || t == Tok::kGuid; t = lex_.Next())
            if (t == Tok::kName) ref.name = lex_.text();
          if (t != Tok::kClose) return Fail("'}' closing a reference");
          object.children.push_back(std::move(ref));
          break;
        }
        default:
          return Fail("a value, an object or '}'");
      }
    }
  }

  XLexer& lex_;
};

// Row-vector 4x4 transform, as .x files and Direct3D store them.
struct Matrix {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  // With row vectors, a * b applies a first and b second.
  Matrix operator*(const Matrix& b) const {
    Matrix r;
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) {
        float s = 0;
        for (int k = 0; k < 4; ++k) s += m[i * 4 + k] * b.m[k * 4 + j];
        r.m[i * 4 + j] = s;
      }
    return r;
  }
};

// Reads numbers[at] as a count no larger than the numbers that are left can hold.
bool ReadCount(const std::vector<double>& numbers, size_t& at, size_t perItem, size_t& count) {
  // Moves at past the count. The cap of 2^24 keeps count * perItem from overflowing, and the last
  // test lets callers index that many numbers without further checks: with perItem 3, a count of 8
  // needs 24 numbers after it.
  if (at >= numbers.size()) return false;
  double v = numbers[at++];
  if (v < 0 || v != std::floor(v) || v > double(kMaxCount)) return false;
  count = size_t(v);
  return count * perItem <= numbers.size() - at;
}

// Polygons as index lists: count, then per face its index count and indices.
bool ReadFaces(const std::vector<double>& numbers, size_t& at, size_t indexLimit,
               std::vector<std::vector<uint32_t>>& faces) {
  // A quad and a triangle read as 2, then 4 0 1 2 3, then 3 0 2 4. Each face takes at least one
  // number, its index count, so a face count that the data cannot hold fails before the lists are
  // allocated.
  size_t count = 0;
  if (!ReadCount(numbers, at, 1, count)) return false;
  faces.assign(count, {});
  for (auto& face : faces) {
    size_t n = 0;
    if (!ReadCount(numbers, at, 1, n)) return false;
    face.resize(n);
    for (auto& index : face) {
      double v = numbers[at++];
      if (v < 0 || v >= double(indexLimit) || v != std::floor(v)) return false;
      index = uint32_t(v);
    }
  }
  return true;
}

float F(double v) { return static_cast<float>(v); }

// Needs 11 numbers: diffuse at 0 to 3, power at 4, specular at 5 to 7 and emissive at 8 to 10;
// further ones are ignored. The texture name is optional, and the last one found wins.
bool ReadMaterial(const XObject& object, XMaterial& material) {
  const auto& n = object.numbers;
  if (n.size() < 11) return false;
  for (int i = 0; i < 4; ++i) material.diffuse[i] = F(n[i]);
  material.power = F(n[4]);
  for (int i = 0; i < 3; ++i) material.specular[i] = F(n[5 + i]);
  for (int i = 0; i < 3; ++i) material.emissive[i] = F(n[8 + i]);
  for (const XObject& child : object.children)
    if ((child.type == "TextureFilename" || child.type == "TextureFileName") &&
        !child.strings.empty())
      material.texture = child.strings[0];
  return true;
}

// Normals and texture coordinates are gathered in the builder's own arrays, with zeros for meshes
// that lack them, so that they keep one entry per vertex of the whole file. Positions, indices and
// materials go straight to the output.
class Builder {
 public:
  Builder(const std::vector<XObject>& top, XMeshData& out) : out_(out) {
    // Only named top-level materials can be referenced; of two with the same name the later one
    // counts.
    for (const XObject& object : top)
      if (object.type == "Material" && !object.name.empty()) named_[object.name] = &object;
  }

  bool Walk(const XObject& object, const Matrix& parent, int depth) {
    if (object.reference || depth > kMaxDepth) return true;
    if (object.type == "Mesh") return AddMesh(object, parent);
    if (object.type != "Frame") return true;
    // The matrix is looked for before any child is visited, so it may stand after the meshes it
    // places. Of several the last wins, and without a complete one the frame adds no transform.
    Matrix local;
    for (const XObject& child : object.children)
      if (child.type == "FrameTransformMatrix" && child.numbers.size() >= 16)
        for (int i = 0; i < 16; ++i) local.m[i] = F(child.numbers[i]);
    // The frame's own matrix comes first: a point moves into the parent's space and from there on
    // to the world.
    Matrix world = local * parent;
    for (const XObject& child : object.children)
      if (!Walk(child, world, depth + 1)) return false;
    return true;
  }

  std::string message;

 private:
  bool Bad(const std::string& what) {
    message = what;
    return false;
  }

  bool AddMesh(const XObject& mesh, const Matrix& world) {
    const std::string label = "mesh '" + mesh.name + "': ";
    size_t at = 0, vertexCount = 0;
    if (!ReadCount(mesh.numbers, at, 3, vertexCount)) return Bad(label + "vertex list too short");
    size_t positionsAt = at;
    at += 3 * vertexCount;
    std::vector<std::vector<uint32_t>> faces;
    if (!ReadFaces(mesh.numbers, at, vertexCount, faces)) return Bad(label + "bad face list");

    std::vector<double> normals;
    std::vector<std::vector<uint32_t>> normalFaces;
    const std::vector<double>* uvs = nullptr;
    std::vector<XMaterial> materials;
    std::vector<uint32_t> faceMaterials;
    for (const XObject& child : mesh.children) {
      if (child.type == "MeshNormals") {
        size_t n = 0, a = 0;
        if (!ReadCount(child.numbers, a, 3, n)) return Bad(label + "normal list too short");
        normals.assign(child.numbers.begin() + a, child.numbers.begin() + a + 3 * n);
        a += 3 * n;
        if (!ReadFaces(child.numbers, a, n, normalFaces) || normalFaces.size() != faces.size())
          return Bad(label + "normal faces do not match the faces");
        // The triangle loop below uses one corner number for both lists, so each normal face must
        // have as many corners as its face.
        for (size_t f = 0; f < faces.size(); ++f)
          if (normalFaces[f].size() != faces[f].size())
            return Bad(label + "normal faces do not match the faces");
      } else if (child.type == "MeshTextureCoords") {
        size_t n = 0, a = 0;
        if (!ReadCount(child.numbers, a, 2, n) || n < vertexCount)
          return Bad(label + "fewer texture coordinates than vertices");
        // Points at the child's numbers with the count still in front, hence the offsets 1 and 2
        // where they are read.
        uvs = &child.numbers;
      } else if (child.type == "MeshMaterialList") {
        if (!ReadMaterialList(child, faces.size(), materials, faceMaterials))
          return Bad(label + "bad material list");
      }
    }
    if (materials.empty()) {  // one grey material for a mesh that names none
      materials.emplace_back();
      faceMaterials.assign(faces.size(), 0);
    }

    hasNormals_ = hasNormals_ || !normals.empty();
    hasUvs_ = hasUvs_ || uvs;
    // A vertex is a position with one normal: a position used with several normals splits.
    std::unordered_map<uint64_t, uint32_t> made;
    // Returns the output index for position p with normal n and makes the vertex on first use. The
    // key holds p in the upper 32 bits and n in the lower. UINT32_MAX means no normal and cannot
    // be a real index, since counts stop at 2^24. The map belongs to one mesh, so meshes share no
    // vertices, and positions that no triangle uses are not written.
    auto vertexFor = [&](uint32_t p, uint32_t n) {
      uint64_t key = uint64_t(p) << 32 | n;
      auto found = made.find(key);
      if (found != made.end()) return found->second;
      uint32_t index = static_cast<uint32_t>(out_.vertexCount());
      const double* v = &mesh.numbers[positionsAt + 3 * p];
      const float* m = world.m;
      float x = F(v[0]), y = F(v[1]), z = F(v[2]);
      out_.positions.push_back(x * m[0] + y * m[4] + z * m[8] + m[12]);
      out_.positions.push_back(x * m[1] + y * m[5] + z * m[9] + m[13]);
      out_.positions.push_back(x * m[2] + y * m[6] + z * m[10] + m[14]);
      float nx = 0, ny = 0, nz = 0;
      if (n != UINT32_MAX) {
        x = F(normals[3 * n]), y = F(normals[3 * n + 1]), z = F(normals[3 * n + 2]);
        // Directions take only the 3x3 part, as translation must not affect them. Scaling in the
        // matrix changes their length, so they are normalized again; a zero vector stays zero.
        nx = x * m[0] + y * m[4] + z * m[8];
        ny = x * m[1] + y * m[5] + z * m[9];
        nz = x * m[2] + y * m[6] + z * m[10];
        float length = std::sqrt(nx * nx + ny * ny + nz * nz);
        if (length > 0) nx /= length, ny /= length, nz /= length;
      }
      normalsOut_.insert(normalsOut_.end(), {nx, ny, nz});
      float u = 0, w = 0;
      if (uvs) u = F((*uvs)[1 + 2 * p]), w = F((*uvs)[2 + 2 * p]);
      uvsOut_.insert(uvsOut_.end(), {u, w});
      made.emplace(key, index);
      return index;
    };

    // Face materials are numbered within their mesh, so they are shifted by the materials already
    // in the output: with 3 there, the mesh's material 1 becomes 4.
    const uint32_t materialBase = static_cast<uint32_t>(out_.materials.size());
    for (size_t f = 0; f < faces.size(); ++f) {
      const auto& face = faces[f];
      // Corners 0 1 2 3 give 0 1 2 and 0 2 3, and a face with fewer than three corners gives
      // nothing. Writing the bound as k + 1 < size() keeps an empty face from wrapping below zero.
      for (size_t k = 1; k + 1 < face.size(); ++k) {  // polygons as triangle fans
        for (size_t c : {size_t(0), k, k + 1}) {
          uint32_t n = normals.empty() ? UINT32_MAX : normalFaces[f][c];
          out_.indices.push_back(vertexFor(face[c], n));
        }
        out_.faceMaterials.push_back(materialBase + faceMaterials[f]);
      }
    }
    out_.materials.insert(out_.materials.end(), materials.begin(), materials.end());
    return true;
  }

  // nMaterials, nFaceIndexes, the indexes; then the materials, inline or referenced. Fewer
  // indexes than faces: the last one holds for the rest.
  bool ReadMaterialList(const XObject& list, size_t faceCount, std::vector<XMaterial>& materials,
                        std::vector<uint32_t>& faceMaterials) {
    size_t at = 0, materialCount = 0, indexCount = 0;
    if (!ReadCount(list.numbers, at, 0, materialCount)) return false;
    if (!ReadCount(list.numbers, at, 1, indexCount)) return false;
    for (const XObject& child : list.children) {
      const XObject* source = &child;
      if (child.reference) {
        auto found = named_.find(child.name);
        if (found == named_.end()) return false;
        source = found->second;
      } else if (child.type != "Material") {
        continue;
      }
      XMaterial material;
      if (!ReadMaterial(*source, material)) return false;
      materials.push_back(material);
    }
    if (materials.size() < materialCount || materialCount == 0) return false;
    materials.resize(materialCount);
    faceMaterials.assign(faceCount, 0);
    for (size_t f = 0; f < faceCount && indexCount > 0; ++f) {
      // Indexes 0 1 for five faces give 0 1 1 1 1; with no indexes at all, each face keeps
      // material 0.
      double v = list.numbers[at + (f < indexCount ? f : indexCount - 1)];
      if (v < 0 || v >= double(materialCount) || v != std::floor(v)) return false;
      faceMaterials[f] = uint32_t(v);
    }
    return true;
  }

 public:
  void Finish() {
    if (hasNormals_) out_.normals = std::move(normalsOut_);
    if (hasUvs_) out_.uvs = std::move(uvsOut_);
  }

 private:
  XMeshData& out_;
  std::unordered_map<std::string, const XObject*> named_;
  std::vector<float> normalsOut_, uvsOut_;
  bool hasNormals_ = false, hasUvs_ = false;
};

}  // namespace

XStatus ParseXFile(const uint8_t* data, size_t size, XMeshData& out, std::string* message) {
  out = XMeshData();
  // Clears the output again, so a failure in a later mesh leaves nothing of the earlier ones
  // behind.
  auto fail = [&](XStatus status, const std::string& text) {
    if (message) *message = text;
    out = XMeshData();
    return status;
  };
  // The size test also covers the fixed-width header fields read below at offsets 4, 8 and 12.
  if (!data || size < 16 || std::memcmp(data, "xof ", 4) != 0)
    return fail(XStatus::kNotAnXFile, "no 'xof ' header");
  std::string version(reinterpret_cast<const char*>(data + 4), 4);
  std::string format(reinterpret_cast<const char*>(data + 8), 4);
  if (version != "0302" && version != "0303")
    return fail(XStatus::kUnsupported, "version " + version);
  std::unique_ptr<XLexer> lexer;
  if (format == "txt ") {
    const char* text = reinterpret_cast<const char*>(data);
    lexer = MakeTextLexer(text + 16, text + size);
  } else if (format == "bin ") {
    std::string floatSize(reinterpret_cast<const char*>(data + 12), 4);
    if (floatSize != "0032" && floatSize != "0064")
      return fail(XStatus::kUnsupported, "float size " + floatSize);
    lexer = MakeBinaryLexer(data + 16, data + size, floatSize == "0064");
  } else {
    return fail(XStatus::kUnsupported, "format '" + format + "'");
  }
  Parser parser(*lexer);
  std::vector<XObject> objects;
  if (!parser.ReadFile(objects)) return fail(XStatus::kSyntax, parser.message);
  Builder builder(objects, out);
  for (const XObject& object : objects)
    if (!builder.Walk(object, {}, 0)) return fail(XStatus::kBadMesh, builder.message);
  builder.Finish();
  if (out.faceCount() == 0) return fail(XStatus::kNoMesh, "no mesh with a triangle");
  return XStatus::kOk;
}

}  // namespace xmesh
