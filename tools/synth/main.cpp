// quibbly-synth OUTPUT_DIR: builds every sound of the game and its music from the
// recipes, and writes them as WAV files into OUTPUT_DIR.
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "content/audio_clip_files.h"
#include "music.h"
#include "sound_files.h"
#include "sound_recipes.h"
#include "sound_render.h"
#include "wav_writer.h"

namespace {

// The rows whose file holds a clip, in the table's order; the others share a file.
std::vector<int> FileRows() {
  std::vector<int> rows;
  for (int i = 0; i < audio_clips::kRowCount; ++i) {
    if (audio_clips::FileRowOf(i) == i) rows.push_back(i);
  }
  return rows;
}

// Every clip of the sound table has its recipe, in the table's order.
bool RecipesMatchTheTable(const std::vector<int>& rows) {
  const auto recipes = synth::SoundRecipes();
  if (recipes.size() != rows.size()) {
    std::fprintf(stderr, "quibbly-synth: %zu recipes for %zu sounds\n", recipes.size(),
                 rows.size());
    return false;
  }
  for (std::size_t i = 0; i < recipes.size(); ++i) {
    const std::string_view id = audio_clips::kRowClips[rows[i]].id;
    if (recipes[i].id != id) {
      std::fprintf(stderr, "quibbly-synth: recipe %zu is %s, the table has %s\n", i, recipes[i].id,
                   std::string(id).c_str());
      return false;
    }
  }
  return true;
}

// Job 0 is the music, the longest, so it starts first; job i is recipe i - 1.
bool RunJob(std::size_t job, const std::vector<int>& rows, const std::filesystem::path& folder) {
  if (job == 0) return synth::WriteWav(folder / synth::kMusicFile, synth::RenderMusic());
  const int position = rows[job - 1];
  const synth::SoundRecipe& recipe = synth::SoundRecipes()[job - 1];
  const auto samples = synth::RenderSound(recipe, std::uint32_t(position + 1));
  return synth::WriteWav(folder / synth::SoundFileName(position, recipe.id), samples);
}

// Sounds of an earlier table go, so that the folder holds only what the game plays.
void RemoveOthers(const std::vector<int>& rows, const std::filesystem::path& folder) {
  std::set<std::string> made{synth::kMusicFile};
  for (int position : rows) {
    made.insert(synth::SoundFileName(position, audio_clips::kRowClips[position].id));
  }
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::filesystem::path& path = entry.path();
    if (path.extension() == ".wav" && !made.contains(path.filename().string())) {
      std::filesystem::remove(path, error);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: quibbly-synth OUTPUT_DIR\n");
    return 2;
  }
  const std::vector<int> rows = FileRows();
  if (!RecipesMatchTheTable(rows)) return 1;
  const std::filesystem::path folder = argv[1];
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    std::fprintf(stderr, "quibbly-synth: cannot make %s: %s\n", argv[1], error.message().c_str());
    return 1;
  }
  const std::size_t jobs = synth::SoundRecipes().size() + 1;
  std::atomic<std::size_t> next = 0;
  std::atomic<bool> failed = false;
  std::vector<std::jthread> workers;
  for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i) {
    workers.emplace_back([&] {
      for (std::size_t job = next++; job < jobs; job = next++) {
        if (!RunJob(job, rows, folder)) failed = true;
      }
    });
  }
  workers.clear();
  RemoveOthers(rows, folder);
  if (failed) std::fprintf(stderr, "quibbly-synth: could not write every file into %s\n", argv[1]);
  return failed ? 1 : 0;
}
