/*
 * Draws who the player meets and what they say from two fixed tables, and joins both with the
 * place into one line of text. Travel draws the person first, then the remark, and hands them to
 * EncounterLine for the message line. Both draws reseed the random source that the services share,
 * so the prices Travel draws next go on from the remark's reseed.
 */
#include "travel/encounters.h"

#include <utility>

namespace brevix {

// clang-format off
const std::array<std::string_view, 70> EncounterNames = {
    "Bob",         "Mike",       "Steve",      "Jenny",     "Carlos",     // 0
    "Tyrone",      "Lisa",       "Dave",       "Maria",     "Tony",       // 5
    "Slim",        "Snake",      "Napoleon",   "A junkie",  "Some guy",   // 10
    "The Police",  "Your mom",   "Kevin",      "Amber",     "Jose",       // 15
    "Eddie",       "Big Lou",    "Dracula",    "Two punks", "Frank",      // 20
    "Crystal",     "Hector",     "Ice",        "Zorro",     "A tourist",  // 25
    "Gary",        "Karen",      "Jamal",      "Smokey",    "Cleopatra",  // 30
    "Some hobo",   "Larry",      "Rita",       "Manny",     "Doc",        // 35
    "Tarzan",      "A biker",    "Nick",       "Tina",      "Oscar",      // 40
    "Spider",      "Shorty",     "Sherlock",   "Old lady",  "Pete",       // 45
    "Wanda",       "Vince",      "Home Boy",   "Lil Joe",   "Houdini",    // 50
    "The gang",    "Sam",        "Ivan",       "Chris",     "Two Tone",   // 55
    "Robin Hood",  "Some chick", "Jason",      "Rosa",      "Tiny",       // 60
    "Santa Claus", "A stranger", "Agent 009",  "Tooth Fairy", "Goldie Lox",  // 65
};
// clang-format on

const std::array<GameWords, 41> EncounterRemarks = {
    Words("Remarks", "This town is know for its high quality drugs."),
    Words("Remarks", "%1 is  the best place to get your goods"),
    Words("Remarks", "Dont come here theres cops everywhere"),
    Words("Remarks", "We just had a huge bust all prices are low!"),
    Words("Remarks", "Can you hook me up this is a good place to sell"),
    Words("Remarks", "We need some weed can you hook us up?"),
    Words("Remarks", "There aint much out here"),
    Words("Remarks", "The prices are crazy!!"),
    Words("Remarks", "You shouldnt have came.."),
    Words("Remarks", "Im fucked up right now!"),
    Words("Remarks", "Would you like to smoke down?"),
    Words("Remarks", "Damn you havin fun?"),
    Words("Remarks", "Our shit is the best!"),
    Words("Remarks", "Cmon man its not that much"),
    Words("Remarks", "We aint into that shit here"),
    Words("Remarks", "Who the fuck are you??"),
    Words("Remarks", "Get the fuck out of here!"),
    Words("Remarks", "I dont smoke no thank you!"),
    Words("Remarks", "Yo Homes! Cmon in!"),
    Words("Remarks", "I need some coke!! Gimme it!"),
    Words("Remarks", "I got an AK-47 so back off!"),
    Words("Remarks", "We got the best dank around!"),
    Words("Remarks", "It's funny your here i just got a shipment"),
    Words("Remarks", "Are you a cop?"),
    Words("Remarks", "What do you say we go back to my place?"),
    Words("Remarks", "Nice ass, chico!"),
    Words("Remarks", "What the fuck you lookin at?!?!"),
    Words("Remarks", "Fuck you go home"),
    Words("Remarks", "We need tha money!"),
    Words("Remarks", "Buy all of the shit you can!"),
    Words("Remarks", "Our prices bottomed out!"),
    Words("Remarks", "Good time to sell but not to buy!"),
    Words("Remarks", "Sell it ALL!!"),
    Words("Remarks", "Can you give me some for free?"),
    Words("Remarks", "Shit you got a lot"),
    Words("Remarks", "Ill give you head for a bag of weed!"),
    Words("Remarks", "Whats that?"),
    Words("Remarks", "Do you have any smokes?"),
    Words("Remarks", "I need a coke!"),
    Words("Remarks", "Yo homie, you got a light?"),
    Words("Remarks", "What is weed?"),
};

std::string DrawEncounterName(RuntimeServices& services) {
  // The seed keeps the fraction of a second: under QtRuntimeServices, a quarter second past 00:01
  // gives 60.25.
  services.Reseed(services.SecondsSinceMidnight());
  // The range follows the table's size, 70, so the index must fall in 0 to 69. Taking a name out
  // without lowering that 70, here and in the header, would still compile and leave an empty name
  // at the end to be drawn.
  return std::string(EncounterNames[RandomIndex(services, EncounterNames.size())]);
}

// Gives the remark as Text rather than a finished string, so that EncounterLine can nest it as an
// argument.
Text DrawEncounterRemark(RuntimeServices& services, std::string_view place) {
  services.Reseed(services.SecondsSinceMidnight());
  const int index = RandomIndex(services, EncounterRemarks.size());
  // Entry 1 is the only remark with a %1 to fill: for a place called Boston it reads "Boston is
  // the best place to get your goods". The test goes by position, so kPlaceRemark must follow that
  // entry if the table is reordered.
  if (index == kPlaceRemark) return Text(EncounterRemarks[index], {Text::AsIs(std::string(place))});
  return EncounterRemarks[index];
}

// Bob, Boston and entry 7 give "Bob from Boston: The prices are crazy!!". The names are copied
// into strings of their own, so the caller's views need not outlast the call, and the remark is
// taken by value so that it can be moved in.
Text EncounterLine(std::string_view person, std::string_view place, Text remark) {
  return Text(Words("Trip", "%1 from %2: %3"),
              {Text::AsIs(std::string(person)), Text::AsIs(std::string(place)), std::move(remark)});
}

}  // namespace brevix
