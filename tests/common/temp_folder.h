// A fresh folder under the temp folder for one test: files and folders are written into it by
// relative path (folders made as needed), and the whole tree goes when the fixture does.
// Optionally the process's current directory moves into it for the fixture's lifetime (the
// cockpit sound player reads ".\Sound\CVT64\").
//
//   TempFolder folder("cvt64_sounds");
//   folder.Write("Sound\\CVT64\\CLICK.WAV", bytes);
//   folder.EnterAsCurrentDirectory();
#pragma once

#include <windows.h>

#include <string>
#include <vector>

class TempFolder {
 public:
  // `stem` names the folder (with the process id, so parallel test programs never share one).
  explicit TempFolder(const std::string& stem) {
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    root_ = std::string(temp) + stem + "_" + std::to_string(GetCurrentProcessId());
    RemoveTree(root_);
    CreateDirectoryA(root_.c_str(), nullptr);
  }
  ~TempFolder() {
    if (!previousDirectory_.empty()) SetCurrentDirectoryA(previousDirectory_.c_str());
    RemoveTree(root_);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& Root() const { return root_; }
  std::string Path(const std::string& relative) const { return root_ + "\\" + relative; }

  // Writes a file at root + "\" + relative, making its folders; returns its path ("" when the
  // file cannot be made).
  std::string Write(const std::string& relative, const std::string& text) const {
    return Write(relative, text.data(), text.size());
  }
  std::string Write(const std::string& relative, const std::vector<unsigned char>& bytes) const {
    return Write(relative, bytes.data(), bytes.size());
  }
  void MakeDir(const std::string& relative) const {
    const std::string path = Path(relative) + "\\";
    MakeParents(path);
  }

  // Moves the current directory into the folder until the fixture ends.
  bool EnterAsCurrentDirectory() {
    char cwd[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, cwd);
    if (previousDirectory_.empty()) previousDirectory_ = cwd;
    return SetCurrentDirectoryA(root_.c_str()) != 0;
  }

 private:
  std::string Write(const std::string& relative, const void* data, size_t size) const {
    const std::string path = Path(relative);
    MakeParents(path);
    HANDLE f = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (f == INVALID_HANDLE_VALUE) return "";
    DWORD written = 0;
    WriteFile(f, data, static_cast<DWORD>(size), &written, nullptr);
    CloseHandle(f);
    return written == size ? path : "";
  }
  void MakeParents(const std::string& path) const {
    for (size_t i = root_.size() + 1; i < path.size(); ++i)
      if (path[i] == '\\') CreateDirectoryA(path.substr(0, i).c_str(), nullptr);
  }
  static void RemoveTree(const std::string& dir) {
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA((dir + "\\*").c_str(), &fd);
    if (h != INVALID_HANDLE_VALUE) {
      do {
        const std::string name = fd.cFileName;
        if (name == "." || name == "..") continue;
        const std::string path = dir + "\\" + name;
        if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
          RemoveTree(path);
        else
          DeleteFileA(path.c_str());
      } while (FindNextFileA(h, &fd));
      FindClose(h);
    }
    RemoveDirectoryA(dir.c_str());
  }

  std::string root_;
  std::string previousDirectory_;
};
