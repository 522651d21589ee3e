<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Board</name>
    <message>
        <source>Choose a place to goto on the left then choose to buy or sell any of your shit or atempt to harm them.</source>
        <translation>Choisis un coin a gauche puis achète ou vend ta came ou essaye de leur faire mal.</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Copyright (C) 2026 The Brevix developers
License GPL-3.0-or-later: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Copyright (C) 2026 Les développeurs de Brevix
Licence GPL-3.0-or-later : tu es libre de le modifier et de le redistribuer.
Il n&apos;y a AUCUNE GARANTIE, dans la mesure permise par la loi.
</translation>
    </message>
    <message>
        <source>Try &apos;brevix --help&apos; for more information.</source>
        <translation>Essaie &apos;brevix --help&apos; pour en savoir plus.</translation>
    </message>
    <message>
        <source>brevix: unrecognized option &apos;%1&apos;</source>
        <translation>brevix : option inconnue &apos;%1&apos;</translation>
    </message>
    <message>
        <source>brevix: unexpected argument &apos;%1&apos;</source>
        <translation>brevix : argument inattendu &apos;%1&apos;</translation>
    </message>
    <message>
        <source>brevix: write error</source>
        <translation>brevix : erreur d&apos;écriture</translation>
    </message>
    <message>
        <source>brevix: cannot open display &apos;%1&apos;</source>
        <translation>brevix : impossible d&apos;ouvrir l&apos;écran &apos;%1&apos;</translation>
    </message>
    <message>
        <source>brevix: cannot load the Qt platform plugin &apos;%1&apos;</source>
        <translation>brevix : impossible de charger le plugin de plateforme Qt &apos;%1&apos;</translation>
    </message>
    <message>
        <source>brevix: no display to open: set DISPLAY or WAYLAND_DISPLAY</source>
        <translation>brevix : aucun écran à ouvrir : définis DISPLAY ou WAYLAND_DISPLAY</translation>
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
        <translation>Usage : brevix [OPTION-QT]... [--help | --version]
Un jeu de deal dans la rue : acheter bas, revendre haut. Lancé sans option, il
demande ton nom et ouvre la fenêtre du jeu.

      --help     affiche cette aide et quitte
      --version  affiche la version et quitte

Les options de Qt, comme -style fusion ou -platform offscreen, vont à Qt.
Le jeu ne prend aucune autre option, et ne lit ni n&apos;écrit aucun fichier.

Dans le jeu, F5 fait dire à ton lecteur d&apos;écran où tu en es : le lieu,
le jour, tes thunes, et pour chaque came son prix et combien tu en as sur toi.
F10 ouvre le menu Fichier.
</translation>
    </message>
    <message>
        <source>A key for each move, from anywhere in the game&apos;s window:</source>
        <translation>Une touche pour chaque coup, de partout dans la fenêtre du jeu :</translation>
    </message>
</context>
<context>
    <name>HighScores</name>
    <message>
        <source>Todays high Scores</source>
        <translation>Meilleurs du jour</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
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
        <translation>Maj+%1</translation>
    </message>
    <message>
        <source>Buy one weed</source>
        <translation>Pécho une dose de beuh</translation>
    </message>
    <message>
        <source>Sell one weed</source>
        <translation>Refiler une dose de beuh</translation>
    </message>
    <message>
        <source>Buy one acid</source>
        <translation>Pécho une dose d&apos;acide</translation>
    </message>
    <message>
        <source>Sell one acid</source>
        <translation>Refiler une dose d&apos;acide</translation>
    </message>
    <message>
        <source>Buy one cocaine</source>
        <translation>Pécho une dose de coke</translation>
    </message>
    <message>
        <source>Sell one cocaine</source>
        <translation>Refiler une dose de coke</translation>
    </message>
    <message>
        <source>Buy one heroin</source>
        <translation>Pécho une dose d&apos;héroïne</translation>
    </message>
    <message>
        <source>Sell one heroin</source>
        <translation>Refiler une dose d&apos;héroïne</translation>
    </message>
    <message>
        <source>Punch</source>
        <translation>Cogner</translation>
    </message>
    <message>
        <source>Shoot the weapon picked</source>
        <translation>Tirer avec le flingue choisi</translation>
    </message>
    <message>
        <source>Pick the previous weapon</source>
        <translation>Choisir le flingue d&apos;avant</translation>
    </message>
    <message>
        <source>Pick the next weapon</source>
        <translation>Choisir le flingue suivant</translation>
    </message>
    <message>
        <source>Go to the Location list</source>
        <translation>Aller à la liste Lieu</translation>
    </message>
    <message>
        <source>Not during a trip.</source>
        <translation>Pas pendant le voyage.</translation>
    </message>
    <message>
        <source>Choose a place first.</source>
        <translation>Choisis d&apos;abord un coin.</translation>
    </message>
    <message>
        <source>One punch per stop.</source>
        <translation>Un seul coup de poing par étape.</translation>
    </message>
    <message>
        <source>You have no weapon.</source>
        <translation>T&apos;as pas de flingue.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>%1 price</source>
        <translation>Prix de %1</translation>
    </message>
    <message>
        <source>%1 held</source>
        <translation>%1 sur toi</translation>
    </message>
    <message>
        <source>Price:</source>
        <translation>Prix&#xa0;:</translation>
    </message>
    <message>
        <source>Supply:</source>
        <translation>Stock&#xa0;:</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Pécho</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Refile</translation>
    </message>
    <message>
        <source>Brevix version 2 by pim - zorvak</source>
        <translation>Brevix version 2 par pim - zorvak</translation>
    </message>
    <message>
        <source>Weed</source>
        <translation>Beuh</translation>
    </message>
    <message>
        <source>Acid</source>
        <translation>Acide</translation>
    </message>
    <message>
        <source>Cocain</source>
        <translation>Coke</translation>
    </message>
    <message>
        <source>Herion</source>
        <translation>Héro</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Situation</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Thunes</translation>
    </message>
    <message>
        <source>Weapons</source>
        <translation>Flingues</translation>
    </message>
    <message>
        <source>Places to go</source>
        <translation>Où aller</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Punch</source>
        <translation>Cogner</translation>
    </message>
    <message>
        <source>Shoot</source>
        <translation>Flinguer</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Thunes</translation>
    </message>
    <message>
        <source>Trip stage</source>
        <translation>Étape du voyage</translation>
    </message>
    <message>
        <source>Trip progress</source>
        <translation>Avancée du voyage</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>New Game...</source>
        <translation>Nouvelle partie...</translation>
    </message>
    <message>
        <source>Save Game...</source>
        <translation>Sauvegarder...</translation>
    </message>
    <message>
        <source>Load Game...</source>
        <translation>Charger...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>Nom du joueur</translation>
    </message>
    <message>
        <source>Trip</source>
        <translation>Voyage</translation>
    </message>
</context>
<context>
    <name>Market</name>
    <message>
        <source>You need more money!</source>
        <translation>T&apos;as pas assez de thunes&#xa0;!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erreur&#xa0;!</translation>
    </message>
    <message>
        <source>You dont have any more!</source>
        <translation>T&apos;as plus rien à vendre&#xa0;!</translation>
    </message>
</context>
<context>
    <name>Punch</name>
    <message>
        <source>You punched him and got weed!</source>
        <translation>Tu l&apos;as cogné et t&apos;as chopé de la beuh&#xa0;!</translation>
    </message>
    <message>
        <source>You punched him and got acid!</source>
        <translation>Tu l&apos;as cogné et t&apos;as chopé de l&apos;acide&#xa0;!</translation>
    </message>
    <message>
        <source>You punched him and got coke!</source>
        <translation>Tu l&apos;as cogné et t&apos;as chopé de la coke&#xa0;!</translation>
    </message>
    <message>
        <source>You punched him and got herion!</source>
        <translation>Tu l&apos;as cogné et t&apos;as chopé de l&apos;héro&#xa0;!</translation>
    </message>
    <message>
        <source>You punched him and got money!</source>
        <translation>Tu l&apos;as cogné et t&apos;as chopé des thunes&#xa0;!</translation>
    </message>
    <message>
        <source>You lost all your weed!</source>
        <translation>T&apos;as perdu toute ta beuh&#xa0;!</translation>
    </message>
    <message>
        <source>Ouch, he slapped you and took some acid!</source>
        <translation>Aïe, il t&apos;a mis une claque et t&apos;a piqué ton acide&#xa0;!</translation>
    </message>
    <message>
        <source>You just got your ass kicked! You got jack shit!</source>
        <translation>Tu t&apos;es fait défoncer la gueule&#xa0;! T&apos;as plus que dalle&#xa0;!</translation>
    </message>
    <message>
        <source>You just lost all money he was from the ghetto</source>
        <translation>T&apos;as perdu toutes tes thunes il venait du ghetto</translation>
    </message>
    <message>
        <source>You fucking idiot that was a cop! You lost all money but 15 bucks you had in your sock</source>
        <translation>Espèce de con c&apos;était un keuf&#xa0;! T&apos;as tout perdu sauf les 15 balles planquées dans ta chaussette</translation>
    </message>
    <message>
        <source>You picked up a nice 9 mili</source>
        <translation>T&apos;as ramassé un joli 9 mili</translation>
    </message>
    <message>
        <source>Shit you just got a uzi!!</source>
        <translation>Putain t&apos;as chopé un uzi&#xa0;!!</translation>
    </message>
    <message>
        <source>You got a squirtgun full of bleach!</source>
        <translation>T&apos;as chopé un pistolet à eau plein de javel&#xa0;!</translation>
    </message>
    <message>
        <source>You lost all guns</source>
        <translation>T&apos;as perdu tous tes flingues</translation>
    </message>
    <message>
        <source>You just got your guns jacked!</source>
        <translation>Tu t&apos;es fait piquer tes flingues&#xa0;!</translation>
    </message>
    <message>
        <source>You got jumped and they took all your guns!</source>
        <translation>Ils t&apos;ont sauté dessus et t&apos;ont pris tous tes flingues&#xa0;!</translation>
    </message>
    <message>
        <source>Damn man nothing happened</source>
        <translation>Putain mec il s&apos;est rien passé</translation>
    </message>
    <message>
        <source>You fucking got a Tech-9! Damn kick ass!</source>
        <translation>Putain t&apos;as chopé un Tech-9&#xa0;! Trop de la balle&#xa0;!</translation>
    </message>
    <message>
        <source>You fucking lost it all man!</source>
        <translation>Putain t&apos;as tout perdu mec&#xa0;!</translation>
    </message>
    <message>
        <source>You pussy slapped him!</source>
        <translation>T&apos;as tapé comme une fillette&#xa0;!</translation>
    </message>
</context>
<context>
    <name>Ranks</name>
    <message>
        <source>Beginner Dealer</source>
        <translation>Dealer débutant</translation>
    </message>
    <message>
        <source>Cheating Dealer!</source>
        <translation>Dealer tricheur&#xa0;!</translation>
    </message>
    <message>
        <source>Normal Dealer</source>
        <translation>Dealer moyen</translation>
    </message>
    <message>
        <source>Pimp Dealer</source>
        <translation>Dealer maquereau</translation>
    </message>
    <message>
        <source>Gangstar Dealer!</source>
        <translation>Dealer gangsta&#xa0;!</translation>
    </message>
</context>
<context>
    <name>Remarks</name>
    <message>
        <source>This town is know for its high quality drugs.</source>
        <translation>Cette ville est connu pour sa came de qualité.</translation>
    </message>
    <message>
        <source>%1 is  the best place to get your goods</source>
        <translation>%1 c&apos;est  le meilleur coin pour ta marchandise</translation>
    </message>
    <message>
        <source>Dont come here theres cops everywhere</source>
        <translation>Viens pas ici y a des keufs partout</translation>
    </message>
    <message>
        <source>We just had a huge bust all prices are low!</source>
        <translation>On vient d&apos;avoir une grosse descente tout est pas cher&#xa0;!</translation>
    </message>
    <message>
        <source>Can you hook me up this is a good place to sell</source>
        <translation>Tu peux me dépanner ici c&apos;est un bon coin pour vendre</translation>
    </message>
    <message>
        <source>We need some weed can you hook us up?</source>
        <translation>On a besoin de beuh tu peux nous dépanner&#xa0;?</translation>
    </message>
    <message>
        <source>There aint much out here</source>
        <translation>Y a pas grand-chose par ici</translation>
    </message>
    <message>
        <source>The prices are crazy!!</source>
        <translation>Les prix sont dingues&#xa0;!!</translation>
    </message>
    <message>
        <source>You shouldnt have came..</source>
        <translation>T&apos;aurais pas dû venir..</translation>
    </message>
    <message>
        <source>Im fucked up right now!</source>
        <translation>Je suis complètement défoncé là&#xa0;!</translation>
    </message>
    <message>
        <source>Would you like to smoke down?</source>
        <translation>Tu veux fumer un coup&#xa0;?</translation>
    </message>
    <message>
        <source>Damn you havin fun?</source>
        <translation>Putain tu t&apos;éclates&#xa0;?</translation>
    </message>
    <message>
        <source>Our shit is the best!</source>
        <translation>Notre came c&apos;est la meilleure&#xa0;!</translation>
    </message>
    <message>
        <source>Cmon man its not that much</source>
        <translation>Allez mec c&apos;est pas si cher</translation>
    </message>
    <message>
        <source>We aint into that shit here</source>
        <translation>On touche pas à cette merde ici</translation>
    </message>
    <message>
        <source>Who the fuck are you??</source>
        <translation>T&apos;es qui putain&#xa0;??</translation>
    </message>
    <message>
        <source>Get the fuck out of here!</source>
        <translation>Casse-toi d&apos;ici putain&#xa0;!</translation>
    </message>
    <message>
        <source>I dont smoke no thank you!</source>
        <translation>Je fume pas non merci&#xa0;!</translation>
    </message>
    <message>
        <source>Yo Homes! Cmon in!</source>
        <translation>Yo frérot&#xa0;! Viens par là&#xa0;!</translation>
    </message>
    <message>
        <source>I need some coke!! Gimme it!</source>
        <translation>J&apos;ai besoin de coke&#xa0;!! File-moi ça&#xa0;!</translation>
    </message>
    <message>
        <source>I got an AK-47 so back off!</source>
        <translation>J&apos;ai une AK-47 alors recule&#xa0;!</translation>
    </message>
    <message>
        <source>We got the best dank around!</source>
        <translation>On a la meilleure beuh du coin&#xa0;!</translation>
    </message>
    <message>
        <source>It&apos;s funny your here i just got a shipment</source>
        <translation>C&apos;est marrant que t&apos;es là je viens d&apos;être livré</translation>
    </message>
    <message>
        <source>Are you a cop?</source>
        <translation>T&apos;es un keuf&#xa0;?</translation>
    </message>
    <message>
        <source>What do you say we go back to my place?</source>
        <translation>Ça te dit qu&apos;on aille chez moi&#xa0;?</translation>
    </message>
    <message>
        <source>Nice ass, chico!</source>
        <translation>Joli cul, chico&#xa0;!</translation>
    </message>
    <message>
        <source>What the fuck you lookin at?!?!</source>
        <translation>Qu&apos;est-ce tu mates putain&#xa0;?!?!</translation>
    </message>
    <message>
        <source>Fuck you go home</source>
        <translation>Va te faire foutre rentre chez toi</translation>
    </message>
    <message>
        <source>We need tha money!</source>
        <translation>On a besoin d&apos;la thune&#xa0;!</translation>
    </message>
    <message>
        <source>Buy all of the shit you can!</source>
        <translation>Achète toute la came que tu peux&#xa0;!</translation>
    </message>
    <message>
        <source>Our prices bottomed out!</source>
        <translation>Nos prix sont au ras des pâquerettes&#xa0;!</translation>
    </message>
    <message>
        <source>Good time to sell but not to buy!</source>
        <translation>Bon moment pour vendre mais pas pour acheter&#xa0;!</translation>
    </message>
    <message>
        <source>Sell it ALL!!</source>
        <translation>Vends TOUT&#xa0;!!</translation>
    </message>
    <message>
        <source>Can you give me some for free?</source>
        <translation>Tu peux m&apos;en filer gratos&#xa0;?</translation>
    </message>
    <message>
        <source>Shit you got a lot</source>
        <translation>Putain t&apos;en as plein</translation>
    </message>
    <message>
        <source>Ill give you head for a bag of weed!</source>
        <translation>Je te suce pour un sachet de beuh&#xa0;!</translation>
    </message>
    <message>
        <source>Whats that?</source>
        <translation>C&apos;est quoi ça&#xa0;?</translation>
    </message>
    <message>
        <source>Do you have any smokes?</source>
        <translation>T&apos;as des clopes&#xa0;?</translation>
    </message>
    <message>
        <source>I need a coke!</source>
        <translation>J&apos;ai besoin d&apos;un coca&#xa0;!</translation>
    </message>
    <message>
        <source>Yo homie, you got a light?</source>
        <translation>Yo frérot, t&apos;as du feu&#xa0;?</translation>
    </message>
    <message>
        <source>What is weed?</source>
        <translation>C&apos;est quoi la beuh&#xa0;?</translation>
    </message>
</context>
<context>
    <name>Shoot</name>
    <message>
        <source>You need to pick a gun!!</source>
        <translation>Faut choisir un flingue&#xa0;!!</translation>
    </message>
    <message>
        <source>You shot &apos;em with a %1</source>
        <translation>Tu l&apos;as allumé avec ton %1</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Weed</source>
        <translation>Beuh</translation>
    </message>
    <message>
        <source>Acid</source>
        <translation>Acide</translation>
    </message>
    <message>
        <source>Cocaine</source>
        <translation>Coke</translation>
    </message>
    <message>
        <source>Heroin</source>
        <translation>Héroïne</translation>
    </message>
    <message>
        <source>no name</source>
        <translation>sans nom</translation>
    </message>
    <message>
        <source>Day %1</source>
        <translation>Jour %1</translation>
    </message>
    <message>
        <source>Cash %1</source>
        <translation>Thunes %1</translation>
    </message>
    <message>
        <source>Rank: %1</source>
        <translation>Rang&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 held %2</source>
        <translation>%1 sur toi %2</translation>
    </message>
    <message>
        <source>Weapons list now empty</source>
        <translation>Plus aucun flingue</translation>
    </message>
    <message>
        <source>Weapon added: %1</source>
        <translation>Nouveau flingue&#xa0;: %1</translation>
    </message>
    <message>
        <source>Weapons added: %1</source>
        <translation>Nouveaux flingues&#xa0;: %1</translation>
    </message>
    <message>
        <source>Weapons replaced: %1</source>
        <translation>Flingues remplacés&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1, picked</source>
        <translation>%1, choisi</translation>
    </message>
    <message>
        <source>%1, not picked</source>
        <translation>%1, pas choisi</translation>
    </message>
    <message>
        <source>Day %1, Cash %2</source>
        <translation>Jour %1, Thunes %2</translation>
    </message>
    <message>
        <source>%1, Day %2, Cash %3</source>
        <translation>%1, Jour %2, Thunes %3</translation>
    </message>
    <message>
        <source>%1 %2, held %3</source>
        <translation>%1 %2, sur toi %3</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>%1 menu</source>
        <translation>Menu %1</translation>
    </message>
    <message>
        <source>Punch locked</source>
        <translation>Cogner verrouillé</translation>
    </message>
    <message>
        <source>Shoot unlocked</source>
        <translation>Flinguer déverrouillé</translation>
    </message>
    <message>
        <source>Shoot locked</source>
        <translation>Flinguer verrouillé</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>What is your name?</source>
        <translation>C&apos;est quoi ton nom&#xa0;?</translation>
    </message>
    <message>
        <source>Name?</source>
        <translation>Nom&#xa0;?</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Invité</translation>
    </message>
    <message>
        <source>Cheater!</source>
        <translation>Tricheur&#xa0;!</translation>
    </message>
</context>
<context>
    <name>Trip</name>
    <message>
        <source>%1 from %2: %3</source>
        <translation>%1 de %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Packing....</source>
        <translation>Valises....</translation>
    </message>
    <message>
        <source>Going to airport</source>
        <translation>À l&apos;aéroport</translation>
    </message>
    <message>
        <source>Flying....</source>
        <translation>En vol....</translation>
    </message>
    <message>
        <source>Checking in..</source>
        <translation>Arrivée..</translation>
    </message>
    <message>
        <source>Begin Trade</source>
        <translation>Au business</translation>
    </message>
</context>
<context>
    <name>Watchers</name>
    <message>
        <source>You win!! Would you like to enter your name into the high score?</source>
        <translation>T&apos;as gagné&#xa0;!! Tu veux mettre ton nom dans les meilleurs&#xa0;?</translation>
    </message>
    <message>
        <source>Congradulations!</source>
        <translation>Félicitasions&#xa0;!</translation>
    </message>
    <message>
        <source>Enter your name for the new high score!</source>
        <translation>Entre ton nom pour le nouveau record&#xa0;!</translation>
    </message>
    <message>
        <source>High Score!!!</source>
        <translation>Record&#xa0;!!!</translation>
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
        <translation>Lance-granade</translation>
    </message>
    <message>
        <source>Flame Thrower</source>
        <translation>Lance-flamme</translation>
    </message>
    <message>
        <source>Sawed Off</source>
        <translation>Canon scié</translation>
    </message>
    <message>
        <source>BB Gun</source>
        <translation>Pistolet à billes</translation>
    </message>
    <message>
        <source>9 Millimeter</source>
        <translation>9 millimètres</translation>
    </message>
    <message>
        <source>Uzi</source>
        <translation>Uzi</translation>
    </message>
    <message>
        <source>Bleach Gun</source>
        <translation>Pistolet à javel</translation>
    </message>
    <message>
        <source>Tech-9</source>
        <translation>Tech-9</translation>
    </message>
</context>
</TS>
