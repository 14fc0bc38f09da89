// The folder that holds saved progress and GIFs. Opening it makes the folder and
// takes a lock on it, so that a second copy of the game on the same folder refuses
// to start instead of both writing the same progress.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace engine {

class DataFolder {
 public:
  // The folder, locked; or nothing and an error line that says why.
  static std::unique_ptr<DataFolder> Open(const std::string& path, std::string& error);
  ~DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  const std::string& Path() const { return path_; }

 private:
  DataFolder(std::string path, int lockFd) : path_(std::move(path)), lockFd_(lockFd) {}
  std::string path_;
  int lockFd_;
};

}  // namespace engine
