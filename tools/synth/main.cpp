// quibbly-synth OUTPUT_DIR: builds every sound of the game and its music from the
// recipes, and writes them as WAV files into OUTPUT_DIR.
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <thread>
#include <vector>

#include "content/audio_rows.h"
#include "music.h"
#include "sound_files.h"
#include "sound_recipes.h"
#include "sound_render.h"
#include "wav_writer.h"

namespace {

#define QUIBBLY_SYNTH_ROW_ID(getter, clip, volume) #getter,
constexpr std::string_view kTableIds[] = {QUIBBLY_AUDIO_ROWS(QUIBBLY_SYNTH_ROW_ID)};
#undef QUIBBLY_SYNTH_ROW_ID

// Every row of the sound table has its recipe, in the table's order.
bool RecipesMatchTheTable() {
  const auto recipes = synth::SoundRecipes();
  if (recipes.size() != std::size(kTableIds)) {
    std::fprintf(stderr, "quibbly-synth: %zu recipes for %zu sounds\n", recipes.size(),
                 std::size(kTableIds));
    return false;
  }
  for (std::size_t i = 0; i < recipes.size(); ++i) {
    if (recipes[i].id != kTableIds[i]) {
      std::fprintf(stderr, "quibbly-synth: recipe %zu is %s, the table has %s\n", i, recipes[i].id,
                   std::string(kTableIds[i]).c_str());
      return false;
    }
  }
  return true;
}

// Job 0 is the music, the longest, so it starts first; job i is sound i - 1.
bool RunJob(std::size_t job, const std::filesystem::path& folder) {
  if (job == 0) return synth::WriteWav(folder / synth::kMusicFile, synth::RenderMusic());
  const int position = int(job - 1);
  const synth::SoundRecipe& recipe = synth::SoundRecipes()[job - 1];
  const auto samples = synth::RenderSound(recipe, std::uint32_t(position + 1));
  return synth::WriteWav(folder / synth::SoundFileName(position, recipe.id), samples);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: quibbly-synth OUTPUT_DIR\n");
    return 2;
  }
  if (!RecipesMatchTheTable()) return 1;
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
        if (!RunJob(job, folder)) failed = true;
      }
    });
  }
  workers.clear();
  if (failed) std::fprintf(stderr, "quibbly-synth: could not write every file into %s\n", argv[1]);
  return failed ? 1 : 0;
}
