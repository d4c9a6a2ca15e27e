/*
 * Checks the help file parser and topic lookup on a small inline text, then checks the shipped
 * help file. Every topic name and context number the program asks for must exist there, and no
 * context number may belong to two topics. Every topic: link must also lead to a topic.
 * ProgramHelpText reads that file from beside the fixtures folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "HelpSystem.h"
#include "TestPaths.h"

using namespace om;

namespace {

std::string ProgramHelpText() {
  // The file is opened in binary mode so CR LF line ends reach the parser unchanged. A missing
  // file yields an empty string, which the later non-empty check catches.
  std::ifstream in(omtest::FixturesDir().parent_path().parent_path() / "help" / "Orrimap.hlp", std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

TEST(HelpFile, TopicsContextsAndTitles) {
  // Text before the first #topic line starts no topic, and neither does a line beginning
  // #topicless, so exactly two topics result.
  const auto topics = ParseHelpFile(
      "comment line\r\n"
      "#topic intro 10 150\r\n"
      "<h2>Introduction</h2>\r\n"
      "<p>text</p>\r\n"
      "#topic bare x 7\r\n"
      "plain\r\n"
      "#topicless line\r\n");
  ASSERT_EQ(topics.size(), 2u);
  EXPECT_EQ(topics[0].name, "intro");
  EXPECT_EQ(topics[0].contexts, (std::vector<int32_t>{10, 150}));
  EXPECT_EQ(topics[0].title, "Introduction");
  // CR LF endings become LF in the stored HTML, and the title comes from the h2 heading.
  EXPECT_EQ(topics[0].html, "<h2>Introduction</h2>\n<p>text</p>\n");
  // A topic without a heading takes its name as its title.
  EXPECT_EQ(topics[1].title, "bare");
  EXPECT_EQ(topics[1].contexts, std::vector<int32_t>{7});  // "x" is no number
  EXPECT_EQ(FindHelpTopic(topics, 150), &topics[0]);
  EXPECT_EQ(FindHelpTopic(topics, 999), nullptr);
  EXPECT_EQ(FindHelpTopic(topics, std::string("bare")), &topics[1]);
}

// Every topic name and context number the program opens is in the help file.
TEST(HelpFile, ProgramHelpCoversEveryTopicAndContext) {
  const auto topics = ParseHelpFile(ProgramHelpText());
  ASSERT_FALSE(topics.empty());
  for (const char* name :
       {"introduction", "maindisplay", "buttons", "menus", "tools", "information", "tips", "author"})
    EXPECT_NE(FindHelpTopic(topics, std::string(name)), nullptr) << name;
  for (int32_t c : {10, 150, 200, 210, 220, 230, 240, 300, 310, 320, 330, 340, 360, 370, 380, 390, 400, 500, 600,
                    700, 800, 900, 910, 920, 930, 1100, 1200})
    EXPECT_NE(FindHelpTopic(topics, c), nullptr) << c;
  // Every link leads to a topic, and no context number is claimed twice.
  std::set<int32_t> seen;
  for (const auto& t : topics) {
    for (int32_t c : t.contexts) EXPECT_TRUE(seen.insert(c).second) << c;
    for (size_t pos = t.html.find("topic:"); pos != std::string::npos; pos = t.html.find("topic:", pos + 1)) {
      const size_t end = t.html.find('"', pos);
      // 6 is the length of "topic:". The target runs from there up to the closing double quote of
      // the link attribute.
      const std::string target = t.html.substr(pos + 6, end - pos - 6);
      EXPECT_NE(FindHelpTopic(topics, target), nullptr) << t.name << " links to " << target;
    }
  }
}
