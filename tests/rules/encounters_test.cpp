#include "travel/encounters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "support/scripted_services.h"
#include "support/scripted_trip.h"

namespace brevix {
namespace {

using testing::ScriptedServices;

// The largest number the random source can give: it must still land on the
// last entry of each table, never past it.
const double kJustBelowOne = std::nextafter(1.0, 0.0);

// A name lost, doubled or moved in the table would meet the player as someone else.
TEST(EncounterNames, AreSeventyDistinctShortAsciiNamesWithTheFixedOnesInPlace) {
  std::set<std::string_view> distinct(EncounterNames.begin(), EncounterNames.end());
  EXPECT_EQ(distinct.size(), EncounterNames.size());
  for (const std::string_view name : EncounterNames) {
    EXPECT_GE(name.size(), 1u);
    EXPECT_LE(name.size(), 11u) << name;
    for (const char c : name) EXPECT_TRUE(c >= ' ' && c <= '~') << name;
  }
  const std::pair<int, const char*> fixed[] = {
      {14, "Some guy"}, {15, "The Police"}, {16, "Your mom"},  {46, "Shorty"},
      {52, "Home Boy"}, {67, "Agent 009"},  {69, "Goldie Lox"}};
  for (const auto& [index, name] : fixed) EXPECT_EQ(EncounterNames[index], name);
}

// The remarks keep their spelling, punctuation and blanks as written.
TEST(EncounterRemarks, KeepTheirWordingToTheLetter) {
  EXPECT_EQ(EncounterRemarks[0].english, "This town is know for its high quality drugs.");
  EXPECT_EQ(EncounterRemarks[1].english, "%1 is  the best place to get your goods");
  EXPECT_EQ(EncounterRemarks[8].english, "You shouldnt have came..");
  EXPECT_EQ(EncounterRemarks[22].english, "It's funny your here i just got a shipment");
  EXPECT_EQ(EncounterRemarks[26].english, "What the fuck you lookin at?!?!");
  EXPECT_EQ(EncounterRemarks[34].english, "Shit you got a lot");
  EXPECT_EQ(EncounterRemarks[36].english, "Whats that?");
  EXPECT_EQ(EncounterRemarks[40].english, "What is weed?");
  for (const int own_words : {35, 39}) {
    const std::string_view remark = EncounterRemarks[own_words].english;
    EXPECT_GT(remark.size(), 5u);
    EXPECT_LT(remark.size(), 50u);
    for (const char c : remark) EXPECT_TRUE(c >= ' ' && c <= '~');
  }
}

struct DrawCase {
  const char* label;
  double name_random;
  double remark_random;
  const char* name;
  const char* remark;
};

void PrintTo(const DrawCase& row, std::ostream* out) { *out << row.label; }

class EncounterDraws : public ::testing::TestWithParam<DrawCase> {};

// Each draw reseeds from the time of day, then takes one number; the ends of
// the random range pick the ends of the tables.
TEST_P(EncounterDraws, ReseedThenPickOneEntry) {
  const DrawCase& row = GetParam();
  ScriptedServices services;
  services.seconds_since_midnight = 4321.5;
  services.QueueRandom({row.name_random, row.remark_random});

  EXPECT_EQ(DrawEncounterName(services), row.name);
  EXPECT_EQ(DrawEncounterRemark(services, "Miami").English(), row.remark);
  EXPECT_EQ(services.Reseeds(), (std::vector<double>{4321.5, 4321.5}));
  EXPECT_EQ(services.ReseedPositions(), (std::vector<std::size_t>{0, 1}));
  EXPECT_EQ(services.RandomLeft(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Table, EncounterDraws,
    ::testing::Values(
        DrawCase{"Zero", 0.0, 0.0, "Bob", "This town is know for its high quality drugs."},
        DrawCase{"JustBelowOne", kJustBelowOne, kJustBelowOne, "Goldie Lox", "What is weed?"},
        DrawCase{"SomeGuyAndThePlace", testing::PersonDraw(14), testing::RemarkDraw(kPlaceRemark),
                 "Some guy", "Miami is  the best place to get your goods"}),
    [](const auto& test) { return std::string(test.param.label); });

// A remark that changed the place's name as it put it in would misname where the player is.
TEST(DrawEncounterRemark, CompletesTheTemplateWithThePlaceAsItIs) {
  ScriptedServices services;
  services.QueueRandom({testing::RemarkDraw(kPlaceRemark)});
  EXPECT_EQ(DrawEncounterRemark(services, "Downtown L.A.").English(),
            "Downtown L.A. is  the best place to get your goods");
}

// A line that trimmed or added blanks would not read as the game has always shown it.
TEST(EncounterLine, JoinsThePartsWithNothingAddedOrTrimmed) {
  const auto line = [](const char* person, const char* place, const char* remark) {
    return EncounterLine(person, place, Text::AsIs(remark)).English();
  };
  const std::string remark = testing::Remark(7);
  EXPECT_EQ(line("Some guy", "Miami", remark.c_str()), "Some guy from Miami: " + remark);
  EXPECT_EQ(line("Some guy", "Miami", "Miami is  the best place to get your goods"),
            "Some guy from Miami: Miami is  the best place to get your goods");
  EXPECT_EQ(line(" a ", "", " "), " a  from :  ");
}

}  // namespace
}  // namespace brevix
