<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Board</name>
    <message>
        <source>Choose a place to goto on the left then choose to buy or sell any of your shit or atempt to harm them.</source>
        <translation>Such dir links nen Ort aus dann kauf oder vertick deinen Scheiß oder vesuch ihnen wehzutun.</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Los</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Copyright (C) 2026 The Brevix developers
License GPL-3.0-or-later: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Copyright (C) 2026 Die Brevix-Entwickler
Lizenz GPL-3.0-or-later: Du darfst es ändern und weitergeben.
Es gibt KEINE GARANTIE, soweit das Gesetz es zulässt.
</translation>
    </message>
    <message>
        <source>Try &apos;brevix --help&apos; for more information.</source>
        <translation>Mehr dazu zeigt &apos;brevix --help&apos;.</translation>
    </message>
    <message>
        <source>brevix: unrecognized option &apos;%1&apos;</source>
        <translation>brevix: unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>brevix: unexpected argument &apos;%1&apos;</source>
        <translation>brevix: unerwartetes Argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>brevix: write error</source>
        <translation>brevix: Schreibfehler</translation>
    </message>
    <message>
        <source>brevix: cannot open display &apos;%1&apos;</source>
        <translation>brevix: Display &apos;%1&apos; lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>brevix: cannot load the Qt platform plugin &apos;%1&apos;</source>
        <translation>brevix: Qt-Plattform-Plugin &apos;%1&apos; lässt sich nicht laden</translation>
    </message>
    <message>
        <source>brevix: no display to open: set DISPLAY or WAYLAND_DISPLAY</source>
        <translation>brevix: kein Display zum Öffnen: setze DISPLAY oder WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <source>Usage: brevix [QT-OPTION]... [--help | --version]
A street trading game: buy low, sell high. Started without options, it asks
for your name and opens the game&apos;s window.

      --help     print this help and exit
      --version  print the version and exit

Qt&apos;s own options, such as -style fusion or -platform offscreen, go to Qt.
The game takes no other options, and reads and writes no files.

In the game, F5 has a screen reader say where you are: the place, the day,
your cash, and each good&apos;s price and how much of it you hold. F10 opens
the File menu.
</source>
        <translation>Aufruf: brevix [QT-OPTION]... [--help | --version]
Ein Straßenhandelsspiel: billig kaufen, teuer verticken. Ohne Optionen fragt
es nach deinem Namen und öffnet das Spielfenster.

      --help     diese Hilfe zeigen und beenden
      --version  die Version zeigen und beenden

Qts eigene Optionen, etwa -style fusion oder -platform offscreen, gehen an Qt.
Andere Optionen nimmt das Spiel nicht, und es liest und schreibt keine Dateien.

Im Spiel lässt F5 den Screenreader sagen, wo du bist: den Ort, den Tag,
deine Kohle und für jeden Stoff den Preis und wie viel du davon dabei hast.
F10 öffnet das Menü Datei.
</translation>
    </message>
    <message>
        <source>A key for each move, from anywhere in the game&apos;s window:</source>
        <translation>Eine Taste für jeden Zug, überall im Spielfenster:</translation>
    </message>
</context>
<context>
    <name>HighScores</name>
    <message>
        <source>Todays high Scores</source>
        <translation>Die Besten von heute</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>ok</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Shift+%1</source>
        <translation>Umschalt+%1</translation>
    </message>
    <message>
        <source>Buy one weed</source>
        <translation>Einmal Gras kaufen</translation>
    </message>
    <message>
        <source>Sell one weed</source>
        <translation>Einmal Gras verticken</translation>
    </message>
    <message>
        <source>Buy one acid</source>
        <translation>Einmal Acid kaufen</translation>
    </message>
    <message>
        <source>Sell one acid</source>
        <translation>Einmal Acid verticken</translation>
    </message>
    <message>
        <source>Buy one cocaine</source>
        <translation>Einmal Koks kaufen</translation>
    </message>
    <message>
        <source>Sell one cocaine</source>
        <translation>Einmal Koks verticken</translation>
    </message>
    <message>
        <source>Buy one heroin</source>
        <translation>Einmal Heroin kaufen</translation>
    </message>
    <message>
        <source>Sell one heroin</source>
        <translation>Einmal Heroin verticken</translation>
    </message>
    <message>
        <source>Punch</source>
        <translation>Zuhauen</translation>
    </message>
    <message>
        <source>Shoot the weapon picked</source>
        <translation>Mit der ausgesuchten Knarre ballern</translation>
    </message>
    <message>
        <source>Pick the previous weapon</source>
        <translation>Die vorige Knarre aussuchen</translation>
    </message>
    <message>
        <source>Pick the next weapon</source>
        <translation>Die nächste Knarre aussuchen</translation>
    </message>
    <message>
        <source>Go to the Location list</source>
        <translation>Zur Liste Ort springen</translation>
    </message>
    <message>
        <source>Not during a trip.</source>
        <translation>Nicht während der Reise.</translation>
    </message>
    <message>
        <source>Choose a place first.</source>
        <translation>Such dir erst nen Ort aus.</translation>
    </message>
    <message>
        <source>One punch per stop.</source>
        <translation>Nur einmal zuhauen pro Halt.</translation>
    </message>
    <message>
        <source>You have no weapon.</source>
        <translation>Du hast keine Knarre.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>%1 price</source>
        <translation>Preis für %1</translation>
    </message>
    <message>
        <source>%1 held</source>
        <translation>%1 dabei</translation>
    </message>
    <message>
        <source>Price:</source>
        <translation>Preis:</translation>
    </message>
    <message>
        <source>Supply:</source>
        <translation>Vorrat:</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Kauf</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Tick</translation>
    </message>
    <message>
        <source>Brevix version 2 by pim - zorvak</source>
        <translation>Brevix Version 2 von pim - zorvak</translation>
    </message>
    <message>
        <source>Weed</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Acid</source>
        <translation>Acid</translation>
    </message>
    <message>
        <source>Cocain</source>
        <translation>Koks</translation>
    </message>
    <message>
        <source>Herion</source>
        <translation>Herion</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Lage</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Kohle</translation>
    </message>
    <message>
        <source>Weapons</source>
        <translation>Knarren</translation>
    </message>
    <message>
        <source>Places to go</source>
        <translation>Wohin es geht</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Punch</source>
        <translation>Zuhauen</translation>
    </message>
    <message>
        <source>Shoot</source>
        <translation>Ballern</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Kohle</translation>
    </message>
    <message>
        <source>Trip stage</source>
        <translation>Reiseabschnitt</translation>
    </message>
    <message>
        <source>Trip progress</source>
        <translation>Reisefortschritt</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>New Game...</source>
        <translation>Neues Spiel...</translation>
    </message>
    <message>
        <source>Save Game...</source>
        <translation>Spiel speichern...</translation>
    </message>
    <message>
        <source>Load Game...</source>
        <translation>Spiel laden...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>Spielername</translation>
    </message>
    <message>
        <source>Trip</source>
        <translation>Reise</translation>
    </message>
</context>
<context>
    <name>Market</name>
    <message>
        <source>You need more money!</source>
        <translation>Du brauchst mehr Kohle!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>You dont have any more!</source>
        <translation>Du hast nix mehr!</translation>
    </message>
</context>
<context>
    <name>Punch</name>
    <message>
        <source>You punched him and got weed!</source>
        <translation>Du hast ihm eine reingehauen und Gras abgestaubt!</translation>
    </message>
    <message>
        <source>You punched him and got acid!</source>
        <translation>Du hast ihm eine reingehauen und Acid abgestaubt!</translation>
    </message>
    <message>
        <source>You punched him and got coke!</source>
        <translation>Du hast ihm eine reingehauen und Koks abgestaubt!</translation>
    </message>
    <message>
        <source>You punched him and got herion!</source>
        <translation>Du hast ihm eine reingehauen und Herion abgestaubt!</translation>
    </message>
    <message>
        <source>You punched him and got money!</source>
        <translation>Du hast ihm eine reingehauen und Kohle abgestaubt!</translation>
    </message>
    <message>
        <source>You lost all your weed!</source>
        <translation>Dein ganzes Gras ist weg!</translation>
    </message>
    <message>
        <source>Ouch, he slapped you and took some acid!</source>
        <translation>Autsch, er hat dir eine gescheuert und dein Acid geklaut!</translation>
    </message>
    <message>
        <source>You just got your ass kicked! You got jack shit!</source>
        <translation>Du hast voll aufs Maul gekriegt! Jetzt hast du einen Scheiß!</translation>
    </message>
    <message>
        <source>You just lost all money he was from the ghetto</source>
        <translation>Deine ganze Kohle is weg der Typ war aus dem Ghetto</translation>
    </message>
    <message>
        <source>You fucking idiot that was a cop! You lost all money but 15 bucks you had in your sock</source>
        <translation>Du Vollidiot das war ein Bulle! Die Kohle is weg bis auf die 15 Mäuse in deiner Socke</translation>
    </message>
    <message>
        <source>You picked up a nice 9 mili</source>
        <translation>Du hast ne schicke 9 Milli abgegriffen</translation>
    </message>
    <message>
        <source>Shit you just got a uzi!!</source>
        <translation>Scheiße du hast ne Uzi!!</translation>
    </message>
    <message>
        <source>You got a squirtgun full of bleach!</source>
        <translation>Du hast ne Wasserpistole voll mit Bleiche!</translation>
    </message>
    <message>
        <source>You lost all guns</source>
        <translation>Du hast alle Knarren verloren</translation>
    </message>
    <message>
        <source>You just got your guns jacked!</source>
        <translation>Sie haben dir die Knarren abgezogen!</translation>
    </message>
    <message>
        <source>You got jumped and they took all your guns!</source>
        <translation>Die haben dich plattgemacht und dir alle Knarren abgenommen!</translation>
    </message>
    <message>
        <source>Damn man nothing happened</source>
        <translation>Verdammt Alter nix passiert</translation>
    </message>
    <message>
        <source>You fucking got a Tech-9! Damn kick ass!</source>
        <translation>Du hast ne verfickte Tech-9! Krass geil!</translation>
    </message>
    <message>
        <source>You fucking lost it all man!</source>
        <translation>Verdammte Scheiße du hast alles verloren Alter!</translation>
    </message>
    <message>
        <source>You pussy slapped him!</source>
        <translation>Du hast ihm ne Mädchen-Ohrfeige verpasst, du Lusche!</translation>
    </message>
</context>
<context>
    <name>Ranks</name>
    <message>
        <source>Beginner Dealer</source>
        <translation>Anfänger-Dealer</translation>
    </message>
    <message>
        <source>Cheating Dealer!</source>
        <translation>Schummel-Dealer!</translation>
    </message>
    <message>
        <source>Normal Dealer</source>
        <translation>Normaler Dealer</translation>
    </message>
    <message>
        <source>Pimp Dealer</source>
        <translation>Zuhälter-Dealer</translation>
    </message>
    <message>
        <source>Gangstar Dealer!</source>
        <translation>Gangsta-Dealer!</translation>
    </message>
</context>
<context>
    <name>Remarks</name>
    <message>
        <source>This town is know for its high quality drugs.</source>
        <translation>Die Stadt is bekannt für ihren guten Stoff.</translation>
    </message>
    <message>
        <source>%1 is  the best place to get your goods</source>
        <translation>%1 is  der beste Ort für deinen Stoff</translation>
    </message>
    <message>
        <source>Dont come here theres cops everywhere</source>
        <translation>Komm nich her hier sind überall Bullen</translation>
    </message>
    <message>
        <source>We just had a huge bust all prices are low!</source>
        <translation>Grad gabs ne riesen Razzia alle Preise sind unten!</translation>
    </message>
    <message>
        <source>Can you hook me up this is a good place to sell</source>
        <translation>Kannste mir was besorgen hier kann man gut verticken</translation>
    </message>
    <message>
        <source>We need some weed can you hook us up?</source>
        <translation>Wir brauchen Gras kannste uns was besorgen?</translation>
    </message>
    <message>
        <source>There aint much out here</source>
        <translation>Hier is nich viel los</translation>
    </message>
    <message>
        <source>The prices are crazy!!</source>
        <translation>Die Preise sind krass!!</translation>
    </message>
    <message>
        <source>You shouldnt have came..</source>
        <translation>Du hättest nich kommen gesollt..</translation>
    </message>
    <message>
        <source>Im fucked up right now!</source>
        <translation>Ich bin grad voll drauf!</translation>
    </message>
    <message>
        <source>Would you like to smoke down?</source>
        <translation>Willste einen mitrauchen?</translation>
    </message>
    <message>
        <source>Damn you havin fun?</source>
        <translation>Verdammt haste Spaß?</translation>
    </message>
    <message>
        <source>Our shit is the best!</source>
        <translation>Unser Zeug is das Beste!</translation>
    </message>
    <message>
        <source>Cmon man its not that much</source>
        <translation>Komm schon Alter is doch nich so viel</translation>
    </message>
    <message>
        <source>We aint into that shit here</source>
        <translation>Auf so nen Scheiß stehn wir hier nich</translation>
    </message>
    <message>
        <source>Who the fuck are you??</source>
        <translation>Wer zum Fick bist du denn??</translation>
    </message>
    <message>
        <source>Get the fuck out of here!</source>
        <translation>Verpiss dich, verdammt!</translation>
    </message>
    <message>
        <source>I dont smoke no thank you!</source>
        <translation>Ich rauch nich nein danke!</translation>
    </message>
    <message>
        <source>Yo Homes! Cmon in!</source>
        <translation>Yo Digga! Komm rein!</translation>
    </message>
    <message>
        <source>I need some coke!! Gimme it!</source>
        <translation>Ich brauch Koks!! Gib her!</translation>
    </message>
    <message>
        <source>I got an AK-47 so back off!</source>
        <translation>Ich hab ne AK-47 also zieh Leine!</translation>
    </message>
    <message>
        <source>We got the best dank around!</source>
        <translation>Wir ham das beste Gras weit und breit!</translation>
    </message>
    <message>
        <source>It&apos;s funny your here i just got a shipment</source>
        <translation>Witzig das du hier bist ich hab grad ne Lieferung gekriegt</translation>
    </message>
    <message>
        <source>Are you a cop?</source>
        <translation>Bist du n Bulle?</translation>
    </message>
    <message>
        <source>What do you say we go back to my place?</source>
        <translation>Was hältste davon wenn wir zu mir gehen?</translation>
    </message>
    <message>
        <source>Nice ass, chico!</source>
        <translation>Geiler Arsch, Chico!</translation>
    </message>
    <message>
        <source>What the fuck you lookin at?!?!</source>
        <translation>Was glotzt du so, du Wichser?!?!</translation>
    </message>
    <message>
        <source>Fuck you go home</source>
        <translation>Fick dich geh heim</translation>
    </message>
    <message>
        <source>We need tha money!</source>
        <translation>Wir brauchen dat Geld!</translation>
    </message>
    <message>
        <source>Buy all of the shit you can!</source>
        <translation>Kauf so viel Zeug wie du kannst!</translation>
    </message>
    <message>
        <source>Our prices bottomed out!</source>
        <translation>Unsre Preise sind im Keller!</translation>
    </message>
    <message>
        <source>Good time to sell but not to buy!</source>
        <translation>Gute Zeit zum Verticken aber nich zum Kaufen!</translation>
    </message>
    <message>
        <source>Sell it ALL!!</source>
        <translation>Vertick ALLES!!</translation>
    </message>
    <message>
        <source>Can you give me some for free?</source>
        <translation>Kannste mir was umsonst geben?</translation>
    </message>
    <message>
        <source>Shit you got a lot</source>
        <translation>Scheiße haste viel</translation>
    </message>
    <message>
        <source>Ill give you head for a bag of weed!</source>
        <translation>Ich blas dir einen für ne Tüte Gras!</translation>
    </message>
    <message>
        <source>Whats that?</source>
        <translation>Was n das?</translation>
    </message>
    <message>
        <source>Do you have any smokes?</source>
        <translation>Haste Kippen?</translation>
    </message>
    <message>
        <source>I need a coke!</source>
        <translation>Ich brauch ne Cola!</translation>
    </message>
    <message>
        <source>Yo homie, you got a light?</source>
        <translation>Yo Digga, haste Feuer?</translation>
    </message>
    <message>
        <source>What is weed?</source>
        <translation>Was ist Gras?</translation>
    </message>
</context>
<context>
    <name>Shoot</name>
    <message>
        <source>You need to pick a gun!!</source>
        <translation>Such dir erst ne Knarre aus!!</translation>
    </message>
    <message>
        <source>You shot &apos;em with a %1</source>
        <translation>Du hast ihn umgenietet. Knarre: %1</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Weed</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Acid</source>
        <translation>Acid</translation>
    </message>
    <message>
        <source>Cocaine</source>
        <translation>Koks</translation>
    </message>
    <message>
        <source>Heroin</source>
        <translation>Heroin</translation>
    </message>
    <message>
        <source>no name</source>
        <translation>ohne Namen</translation>
    </message>
    <message>
        <source>Day %1</source>
        <translation>Tag %1</translation>
    </message>
    <message>
        <source>Cash %1</source>
        <translation>Kohle %1</translation>
    </message>
    <message>
        <source>Rank: %1</source>
        <translation>Rang: %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 held %2</source>
        <translation>%1 dabei %2</translation>
    </message>
    <message>
        <source>Weapons list now empty</source>
        <translation>Keine Knarren mehr</translation>
    </message>
    <message>
        <source>Weapon added: %1</source>
        <translation>Neue Knarre: %1</translation>
    </message>
    <message>
        <source>Weapons added: %1</source>
        <translation>Neue Knarren: %1</translation>
    </message>
    <message>
        <source>Weapons replaced: %1</source>
        <translation>Knarren ausgetauscht: %1</translation>
    </message>
    <message>
        <source>%1, picked</source>
        <translation>%1, ausgesucht</translation>
    </message>
    <message>
        <source>%1, not picked</source>
        <translation>%1, nicht ausgesucht</translation>
    </message>
    <message>
        <source>Day %1, Cash %2</source>
        <translation>Tag %1, Kohle %2</translation>
    </message>
    <message>
        <source>%1, Day %2, Cash %3</source>
        <translation>%1, Tag %2, Kohle %3</translation>
    </message>
    <message>
        <source>%1 %2, held %3</source>
        <translation>%1 %2, dabei %3</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>%1 menu</source>
        <translation>Menü %1</translation>
    </message>
    <message>
        <source>Punch locked</source>
        <translation>Zuhauen gesperrt</translation>
    </message>
    <message>
        <source>Shoot unlocked</source>
        <translation>Ballern wieder frei</translation>
    </message>
    <message>
        <source>Shoot locked</source>
        <translation>Ballern gesperrt</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>What is your name?</source>
        <translation>Wie heißt du?</translation>
    </message>
    <message>
        <source>Name?</source>
        <translation>Name?</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gast</translation>
    </message>
    <message>
        <source>Cheater!</source>
        <translation>Schummler!</translation>
    </message>
</context>
<context>
    <name>Trip</name>
    <message>
        <source>%1 from %2: %3</source>
        <translation>%1 aus %2: %3</translation>
    </message>
    <message>
        <source>Packing....</source>
        <translation>Packen....</translation>
    </message>
    <message>
        <source>Going to airport</source>
        <translation>Zum Flughafen</translation>
    </message>
    <message>
        <source>Flying....</source>
        <translation>Fliegen....</translation>
    </message>
    <message>
        <source>Checking in..</source>
        <translation>Einchecken..</translation>
    </message>
    <message>
        <source>Begin Trade</source>
        <translation>Handel los</translation>
    </message>
</context>
<context>
    <name>Watchers</name>
    <message>
        <source>You win!! Would you like to enter your name into the high score?</source>
        <translation>Gewonnen!! Willst du dich in die Bestenliste eintragen?</translation>
    </message>
    <message>
        <source>Congradulations!</source>
        <translation>Glükwunsch!</translation>
    </message>
    <message>
        <source>Enter your name for the new high score!</source>
        <translation>Gib deinen Namen für den neuen Rekord ein!</translation>
    </message>
    <message>
        <source>High Score!!!</source>
        <translation>Rekord!!!</translation>
    </message>
</context>
<context>
    <name>Weapons</name>
    <message>
        <source>Bazooka</source>
        <translation>Bazooka</translation>
    </message>
    <message>
        <source>Gernade Launcher</source>
        <translation>Granatwerfa</translation>
    </message>
    <message>
        <source>Flame Thrower</source>
        <translation>Feuerwerfer</translation>
    </message>
    <message>
        <source>Sawed Off</source>
        <translation>Abgesägte</translation>
    </message>
    <message>
        <source>BB Gun</source>
        <translation>Luftgewehr</translation>
    </message>
    <message>
        <source>9 Millimeter</source>
        <translation>9 Millimeter</translation>
    </message>
    <message>
        <source>Uzi</source>
        <translation>Uzi</translation>
    </message>
    <message>
        <source>Bleach Gun</source>
        <translation>Bleichpistole</translation>
    </message>
    <message>
        <source>Tech-9</source>
        <translation>Tech-9</translation>
    </message>
</context>
</TS>
