/*
 * Decodes, encodes or analyses one level file and hands show and path on to LevelBoardCommand. The
 * three actions share one course: ReadLevel builds the level model, the chosen branch prints or
 * writes, and an exception from either ends in a single error line and status 1.
 */
#include "cli/level_command.hpp"

#include <cstdio>
#include <stdexcept>
#include <string>

#include "engine/io/files.hpp"
#include "game/level/level_analyser.hpp"
#include "game/level/level_file.hpp"

namespace {

std::shared_ptr<Velmora::LevelData> ReadLevel(const std::string& path) {
  engine::ReadResult<engine::Bytes> read = engine::ReadFileBytes(path);
  if (read.status == engine::ReadStatus::Missing) throw std::runtime_error("no such file");
  if (!read.Ok()) throw std::runtime_error(read.error);
  return Velmora::ReadLevelFile(read.data);
}

// Keeps an error on one line. Each break becomes its own space, so a carriage return plus line
// feed gives two.
std::string OneLine(std::string text) {
  for (char& c : text)
    if (c == '\n' || c == '\r') c = ' ';
  return text;
}

}  // namespace

LevelCommand::LevelCommand(CLI::App& app) {
  level_ = app.add_subcommand("level", "read and write level files (enciphered, or JSON sources)");
  // Exactly one action is required, so Run can take analyse as what is left when the others
  // weren't parsed.
  level_->require_subcommand(1);
  decode_ = level_->add_subcommand("decode", "print a level file's JSON");
  decode_->add_option("FILE", input_, "an enciphered level file or a JSON source")->required();
  encode_ = level_->add_subcommand("encode", "write the enciphered level file of a level");
  encode_->add_option("FILE", input_, "a JSON source or an enciphered level file")->required();
  encode_->add_option("-o,--output", output_, "the level file to write")->required();
  analyse_ = level_->add_subcommand("analyse", "check a level's colours and curtains");
  analyse_->add_option("FILE", input_, "an enciphered level file or a JSON source")->required();
  // Adds show and path to the same parent, so they count towards the one required action.
  board_ = std::make_unique<LevelBoardCommand>(*level_);
}

bool LevelCommand::Chosen() const { return level_->parsed(); }

int LevelCommand::Run() const {
  if (board_->Chosen()) return board_->Run();
  const char* action = decode_->parsed() ? "decode" : encode_->parsed() ? "encode" : "analyse";
  try {
    const auto level = ReadLevel(input_);
    if (decode_->parsed()) {
      std::printf("%s\n", Velmora::LevelToJson(*level).c_str());
    } else if (encode_->parsed()) {
      // The level is read completely before the output is written, so encoding a file onto itself
      // works from the data in memory.
      const engine::WriteResult written = engine::WriteFileAtomic(output_, Velmora::EncryptLevel(*level));
      if (!written.Ok()) throw std::runtime_error(written.error);
    } else {
      const auto result = Velmora::LevelEditor::LevelAnalyser::AnalyseLevel(*level);
      if (!result) throw std::runtime_error("the level has no cells");
      std::string report = result->ToString();
      // Adds the final line break only if the report lacks one, which avoids an empty line at the
      // end.
      if (!report.ends_with('\n')) report += '\n';
      std::printf("%s", report.c_str());
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "velmora level %s: %s: %s\n", action, input_.c_str(), OneLine(error.what()).c_str());
    return 1;
  }
  return 0;
}
