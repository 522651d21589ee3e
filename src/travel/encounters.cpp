#include "travel/encounters.h"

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

const std::array<std::string_view, 41> EncounterRemarks = {
    "This town is know for its high quality drugs.",
    " is  the best place to get your goods",
    "Dont come here theres cops everywhere",
    "We just had a huge bust all prices are low!",
    "Can you hook me up this is a good place to sell",
    "We need some weed can you hook us up?",
    "There aint much out here",
    "The prices are crazy!!",
    "You shouldnt have came..",
    "Im fucked up right now!",
    "Would you like to smoke down?",
    "Damn you havin fun?",
    "Our shit is the best!",
    "Cmon man its not that much",
    "We aint into that shit here",
    "Who the fuck are you??",
    "Get the fuck out of here!",
    "I dont smoke no thank you!",
    "Yo Homes! Cmon in!",
    "I need some coke!! Gimme it!",
    "I got an AK-47 so back off!",
    "We got the best dank around!",
    "It's funny your here i just got a shipment",
    "Are you a cop?",
    "What do you say we go back to my place?",
    "Nice ass, chico!",
    "What the fuck you lookin at?!?!",
    "Fuck you go home",
    "We need tha money!",
    "Buy all of the shit you can!",
    "Our prices bottomed out!",
    "Good time to sell but not to buy!",
    "Sell it ALL!!",
    "Can you give me some for free?",
    "Shit you got a lot",
    "Ill give you head for a bag of weed!",
    "Whats that?",
    "Do you have any smokes?",
    "I need a coke!",
    "Yo homie, you got a light?",
    "What is weed?",
};

std::string DrawEncounterName(RuntimeServices& services) {
  services.Reseed(services.SecondsSinceMidnight());
  return std::string(EncounterNames[RandomIndex(services, EncounterNames.size())]);
}

std::string DrawEncounterRemark(RuntimeServices& services, std::string_view place) {
  services.Reseed(services.SecondsSinceMidnight());
  const int index = RandomIndex(services, EncounterRemarks.size());
  const std::string_view remark = EncounterRemarks[index];
  return index == kPlaceRemark ? std::string(place).append(remark) : std::string(remark);
}

std::string EncounterLine(std::string_view person, std::string_view place,
                          std::string_view remark) {
  return std::string(person).append(" from ").append(place).append(": ").append(remark);
}

}  // namespace brevix
