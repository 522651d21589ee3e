<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Board</name>
    <message>
        <source>Choose a place to goto on the left then choose to buy or sell any of your shit or atempt to harm them.</source>
        <translation>Escolhe um lugar a esquerda depois compra ou vende sua merda ou tenta machucar eles.</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Bora</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Copyright (C) 2026 The Brevix developers
License GPL-3.0-or-later: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Copyright (C) 2026 Os desenvolvedores do Brevix
Licença GPL-3.0-or-later: você é livre para alterar e redistribuir.
NÃO HÁ GARANTIA NENHUMA, até onde a lei permitir.
</translation>
    </message>
    <message>
        <source>Try &apos;brevix --help&apos; for more information.</source>
        <translation>Tenta &apos;brevix --help&apos; para saber mais.</translation>
    </message>
    <message>
        <source>brevix: unrecognized option &apos;%1&apos;</source>
        <translation>brevix: opção desconhecida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>brevix: unexpected argument &apos;%1&apos;</source>
        <translation>brevix: argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>brevix: write error</source>
        <translation>brevix: erro de escrita</translation>
    </message>
    <message>
        <source>brevix: cannot open display &apos;%1&apos;</source>
        <translation>brevix: não dá para abrir o display &apos;%1&apos;</translation>
    </message>
    <message>
        <source>brevix: cannot load the Qt platform plugin &apos;%1&apos;</source>
        <translation>brevix: não dá para carregar o plugin de plataforma do Qt &apos;%1&apos;</translation>
    </message>
    <message>
        <source>brevix: no display to open: set DISPLAY or WAYLAND_DISPLAY</source>
        <translation>brevix: nenhum display para abrir: define DISPLAY ou WAYLAND_DISPLAY</translation>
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
        <translation>Uso: brevix [OPÇÃO-QT]... [--help | --version]
Um jogo de tráfico de rua: compra barato, vende caro. Sem opções, ele
pergunta seu nome e abre a janela do jogo.

      --help     mostra esta ajuda e sai
      --version  mostra a versão e sai

As opções do Qt, como -style fusion ou -platform offscreen, vão para o Qt.
O jogo não aceita outras opções, e não lê nem grava arquivo nenhum.

No jogo, F5 faz o leitor de tela dizer onde você está: o lugar, o dia,
sua grana, e de cada bagulho o preço e quanto você tem na mão. F10 abre
o menu Arquivo.
</translation>
    </message>
    <message>
        <source>A key for each move, from anywhere in the game&apos;s window:</source>
        <translation>Uma tecla para cada jogada, de qualquer lugar da janela do jogo:</translation>
    </message>
</context>
<context>
    <name>HighScores</name>
    <message>
        <source>Todays high Scores</source>
        <translation>Os melhores de hoje</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pontos</translation>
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
        <translation>Shift+%1</translation>
    </message>
    <message>
        <source>Buy one weed</source>
        <translation>Pega uma dose de maconha</translation>
    </message>
    <message>
        <source>Sell one weed</source>
        <translation>Solta uma dose de maconha</translation>
    </message>
    <message>
        <source>Buy one acid</source>
        <translation>Pega uma dose de ácido</translation>
    </message>
    <message>
        <source>Sell one acid</source>
        <translation>Solta uma dose de ácido</translation>
    </message>
    <message>
        <source>Buy one cocaine</source>
        <translation>Pega uma dose de cocaína</translation>
    </message>
    <message>
        <source>Sell one cocaine</source>
        <translation>Solta uma dose de cocaína</translation>
    </message>
    <message>
        <source>Buy one heroin</source>
        <translation>Pega uma dose de heroína</translation>
    </message>
    <message>
        <source>Sell one heroin</source>
        <translation>Solta uma dose de heroína</translation>
    </message>
    <message>
        <source>Punch</source>
        <translation>Bate</translation>
    </message>
    <message>
        <source>Shoot the weapon picked</source>
        <translation>Atira com o ferro escolhido</translation>
    </message>
    <message>
        <source>Pick the previous weapon</source>
        <translation>Escolhe o ferro anterior</translation>
    </message>
    <message>
        <source>Pick the next weapon</source>
        <translation>Escolhe o próximo ferro</translation>
    </message>
    <message>
        <source>Go to the Location list</source>
        <translation>Vai pra lista Lugar</translation>
    </message>
    <message>
        <source>Not during a trip.</source>
        <translation>Não durante a viagem.</translation>
    </message>
    <message>
        <source>Choose a place first.</source>
        <translation>Escolhe um lugar primeiro.</translation>
    </message>
    <message>
        <source>One punch per stop.</source>
        <translation>Só um soco por parada.</translation>
    </message>
    <message>
        <source>You have no weapon.</source>
        <translation>Você não tem nenhum ferro.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>%1 price</source>
        <translation>Preço de %1</translation>
    </message>
    <message>
        <source>%1 held</source>
        <translation>%1 na mão</translation>
    </message>
    <message>
        <source>Price:</source>
        <translation>Vale:</translation>
    </message>
    <message>
        <source>Supply:</source>
        <translation>Tem:</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Pega</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Solta</translation>
    </message>
    <message>
        <source>Brevix version 2 by pim - zorvak</source>
        <translation>Brevix versão 2 por pim - zorvak</translation>
    </message>
    <message>
        <source>Weed</source>
        <translation>Maconha</translation>
    </message>
    <message>
        <source>Acid</source>
        <translation>Ácido</translation>
    </message>
    <message>
        <source>Cocain</source>
        <translation>Cocaina</translation>
    </message>
    <message>
        <source>Herion</source>
        <translation>Heroina</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lugar</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Situação</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Grana</translation>
    </message>
    <message>
        <source>Weapons</source>
        <translation>Ferros</translation>
    </message>
    <message>
        <source>Places to go</source>
        <translation>Pra onde ir</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>Punch</source>
        <translation>Bate</translation>
    </message>
    <message>
        <source>Shoot</source>
        <translation>Atira</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Grana</translation>
    </message>
    <message>
        <source>Trip stage</source>
        <translation>Etapa da viagem</translation>
    </message>
    <message>
        <source>Trip progress</source>
        <translation>Progresso da viagem</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dia</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>New Game...</source>
        <translation>Novo jogo...</translation>
    </message>
    <message>
        <source>Save Game...</source>
        <translation>Salvar jogo...</translation>
    </message>
    <message>
        <source>Load Game...</source>
        <translation>Carregar jogo...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Patente</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>Nome do jogador</translation>
    </message>
    <message>
        <source>Trip</source>
        <translation>Viagem</translation>
    </message>
</context>
<context>
    <name>Market</name>
    <message>
        <source>You need more money!</source>
        <translation>Tá faltando grana!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erro!</translation>
    </message>
    <message>
        <source>You dont have any more!</source>
        <translation>Você nao tem mais nada!</translation>
    </message>
</context>
<context>
    <name>Punch</name>
    <message>
        <source>You punched him and got weed!</source>
        <translation>Você meteu a porrada nele e pegou maconha!</translation>
    </message>
    <message>
        <source>You punched him and got acid!</source>
        <translation>Você meteu a porrada nele e pegou ácido!</translation>
    </message>
    <message>
        <source>You punched him and got coke!</source>
        <translation>Você meteu a porrada nele e pegou pó!</translation>
    </message>
    <message>
        <source>You punched him and got herion!</source>
        <translation>Você meteu a porrada nele e pegou heroina!</translation>
    </message>
    <message>
        <source>You punched him and got money!</source>
        <translation>Você meteu a porrada nele e pegou grana!</translation>
    </message>
    <message>
        <source>You lost all your weed!</source>
        <translation>Você perdeu toda a maconha!</translation>
    </message>
    <message>
        <source>Ouch, he slapped you and took some acid!</source>
        <translation>Ai, ele te deu um tapa e levou seu ácido!</translation>
    </message>
    <message>
        <source>You just got your ass kicked! You got jack shit!</source>
        <translation>Você levou uma surra! Ficou sem porra nenhuma!</translation>
    </message>
    <message>
        <source>You just lost all money he was from the ghetto</source>
        <translation>Você perdeu toda a grana o cara era da favela</translation>
    </message>
    <message>
        <source>You fucking idiot that was a cop! You lost all money but 15 bucks you had in your sock</source>
        <translation>Seu idiota do caralho era um tira! Você perdeu toda a grana menos os 15 conto que tava na meia</translation>
    </message>
    <message>
        <source>You picked up a nice 9 mili</source>
        <translation>Você catou uma 9 mili da hora</translation>
    </message>
    <message>
        <source>Shit you just got a uzi!!</source>
        <translation>Porra você arrumou uma uzi!!</translation>
    </message>
    <message>
        <source>You got a squirtgun full of bleach!</source>
        <translation>Você arrumou uma pistola d&apos;água cheia de cloro!</translation>
    </message>
    <message>
        <source>You lost all guns</source>
        <translation>Você perdeu todos os ferros</translation>
    </message>
    <message>
        <source>You just got your guns jacked!</source>
        <translation>Te roubaram os ferros!</translation>
    </message>
    <message>
        <source>You got jumped and they took all your guns!</source>
        <translation>Te cercaram e levaram todos os seus ferros!</translation>
    </message>
    <message>
        <source>Damn man nothing happened</source>
        <translation>Porra mano não rolou nada</translation>
    </message>
    <message>
        <source>You fucking got a Tech-9! Damn kick ass!</source>
        <translation>Puta que pariu você arrumou uma Tech-9! Do caralho!</translation>
    </message>
    <message>
        <source>You fucking lost it all man!</source>
        <translation>Caralho você perdeu tudo mano!</translation>
    </message>
    <message>
        <source>You pussy slapped him!</source>
        <translation>Você bateu nele que nem uma mocinha!</translation>
    </message>
</context>
<context>
    <name>Ranks</name>
    <message>
        <source>Beginner Dealer</source>
        <translation>Vapor iniciante</translation>
    </message>
    <message>
        <source>Cheating Dealer!</source>
        <translation>Vapor trapaceiro!</translation>
    </message>
    <message>
        <source>Normal Dealer</source>
        <translation>Vapor comum</translation>
    </message>
    <message>
        <source>Pimp Dealer</source>
        <translation>Vapor cafetão</translation>
    </message>
    <message>
        <source>Gangstar Dealer!</source>
        <translation>Vapor gangsta!</translation>
    </message>
</context>
<context>
    <name>Remarks</name>
    <message>
        <source>This town is know for its high quality drugs.</source>
        <translation>Essa cidade é conhecida pelas droga de qualidade.</translation>
    </message>
    <message>
        <source>%1 is  the best place to get your goods</source>
        <translation>%1 é  o melhor lugar pra pegar seu bagulho</translation>
    </message>
    <message>
        <source>Dont come here theres cops everywhere</source>
        <translation>Não vem aki que tem polícia pra todo lado</translation>
    </message>
    <message>
        <source>We just had a huge bust all prices are low!</source>
        <translation>Acabou de rolar uma batida enorme tá tudo barato!</translation>
    </message>
    <message>
        <source>Can you hook me up this is a good place to sell</source>
        <translation>Me arruma um aí aqui é bom pra vender</translation>
    </message>
    <message>
        <source>We need some weed can you hook us up?</source>
        <translation>A gente precisa de maconha você arruma pra nós?</translation>
    </message>
    <message>
        <source>There aint much out here</source>
        <translation>Não tem muita coisa por aqui</translation>
    </message>
    <message>
        <source>The prices are crazy!!</source>
        <translation>Os preços tão loucos!!</translation>
    </message>
    <message>
        <source>You shouldnt have came..</source>
        <translation>Você não devia ter vim..</translation>
    </message>
    <message>
        <source>Im fucked up right now!</source>
        <translation>Tô chapado pra caralho agora!</translation>
    </message>
    <message>
        <source>Would you like to smoke down?</source>
        <translation>Quer fumar um?</translation>
    </message>
    <message>
        <source>Damn you havin fun?</source>
        <translation>Porra, tá se divertindo?</translation>
    </message>
    <message>
        <source>Our shit is the best!</source>
        <translation>Nosso bagulho é o melhor!</translation>
    </message>
    <message>
        <source>Cmon man its not that much</source>
        <translation>Qual é mano não é tanto assim</translation>
    </message>
    <message>
        <source>We aint into that shit here</source>
        <translation>A gente não curte essa merda aqui</translation>
    </message>
    <message>
        <source>Who the fuck are you??</source>
        <translation>Quem é você, porra??</translation>
    </message>
    <message>
        <source>Get the fuck out of here!</source>
        <translation>Vaza daqui, porra!</translation>
    </message>
    <message>
        <source>I dont smoke no thank you!</source>
        <translation>Eu não fumo não obrigado!</translation>
    </message>
    <message>
        <source>Yo Homes! Cmon in!</source>
        <translation>E aí mano! Chega aí!</translation>
    </message>
    <message>
        <source>I need some coke!! Gimme it!</source>
        <translation>Preciso de pó!! Me dá!</translation>
    </message>
    <message>
        <source>I got an AK-47 so back off!</source>
        <translation>Eu tenho uma AK-47 então sai fora!</translation>
    </message>
    <message>
        <source>We got the best dank around!</source>
        <translation>A gente tem o melhor beck da área!</translation>
    </message>
    <message>
        <source>It&apos;s funny your here i just got a shipment</source>
        <translation>Engrassado você aqui acabou de chegar uma carga</translation>
    </message>
    <message>
        <source>Are you a cop?</source>
        <translation>Você é polícia?</translation>
    </message>
    <message>
        <source>What do you say we go back to my place?</source>
        <translation>Que tal a gente ir lá pra minha casa?</translation>
    </message>
    <message>
        <source>Nice ass, chico!</source>
        <translation>Bela bunda, chico!</translation>
    </message>
    <message>
        <source>What the fuck you lookin at?!?!</source>
        <translation>Tá olhando o quê, porra?!?!</translation>
    </message>
    <message>
        <source>Fuck you go home</source>
        <translation>Vai se foder vai pra casa</translation>
    </message>
    <message>
        <source>We need tha money!</source>
        <translation>A gente precisa da grana!</translation>
    </message>
    <message>
        <source>Buy all of the shit you can!</source>
        <translation>Compra toda a merda que puder!</translation>
    </message>
    <message>
        <source>Our prices bottomed out!</source>
        <translation>Nossos preços foram pro chão!</translation>
    </message>
    <message>
        <source>Good time to sell but not to buy!</source>
        <translation>Boa hora pra vender mas não pra comprar!</translation>
    </message>
    <message>
        <source>Sell it ALL!!</source>
        <translation>Vende TUDO!!</translation>
    </message>
    <message>
        <source>Can you give me some for free?</source>
        <translation>Me dá um pouco de graça?</translation>
    </message>
    <message>
        <source>Shit you got a lot</source>
        <translation>Porra você tem um monte</translation>
    </message>
    <message>
        <source>Ill give you head for a bag of weed!</source>
        <translation>Eu faço um boquete por um saquinho de maconha!</translation>
    </message>
    <message>
        <source>Whats that?</source>
        <translation>Que que é isso?</translation>
    </message>
    <message>
        <source>Do you have any smokes?</source>
        <translation>Tem cigarro aí?</translation>
    </message>
    <message>
        <source>I need a coke!</source>
        <translation>Preciso de uma coca!</translation>
    </message>
    <message>
        <source>Yo homie, you got a light?</source>
        <translation>E aí mano, tem fogo?</translation>
    </message>
    <message>
        <source>What is weed?</source>
        <translation>O que é maconha?</translation>
    </message>
</context>
<context>
    <name>Shoot</name>
    <message>
        <source>You need to pick a gun!!</source>
        <translation>Escolhe um ferro primeiro!!</translation>
    </message>
    <message>
        <source>You shot &apos;em with a %1</source>
        <translation>Você meteu bala nele. Ferro: %1</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Weed</source>
        <translation>Maconha</translation>
    </message>
    <message>
        <source>Acid</source>
        <translation>Ácido</translation>
    </message>
    <message>
        <source>Cocaine</source>
        <translation>Cocaína</translation>
    </message>
    <message>
        <source>Heroin</source>
        <translation>Heroína</translation>
    </message>
    <message>
        <source>no name</source>
        <translation>sem nome</translation>
    </message>
    <message>
        <source>Day %1</source>
        <translation>Dia %1</translation>
    </message>
    <message>
        <source>Cash %1</source>
        <translation>Grana %1</translation>
    </message>
    <message>
        <source>Rank: %1</source>
        <translation>Patente: %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 held %2</source>
        <translation>%1 na mão %2</translation>
    </message>
    <message>
        <source>Weapons list now empty</source>
        <translation>Sem ferros agora</translation>
    </message>
    <message>
        <source>Weapon added: %1</source>
        <translation>Ferro novo: %1</translation>
    </message>
    <message>
        <source>Weapons added: %1</source>
        <translation>Ferros novos: %1</translation>
    </message>
    <message>
        <source>Weapons replaced: %1</source>
        <translation>Ferros trocados: %1</translation>
    </message>
    <message>
        <source>%1, picked</source>
        <translation>%1, escolhido</translation>
    </message>
    <message>
        <source>%1, not picked</source>
        <translation>%1, não escolhido</translation>
    </message>
    <message>
        <source>Day %1, Cash %2</source>
        <translation>Dia %1, Grana %2</translation>
    </message>
    <message>
        <source>%1, Day %2, Cash %3</source>
        <translation>%1, Dia %2, Grana %3</translation>
    </message>
    <message>
        <source>%1 %2, held %3</source>
        <translation>%1 %2, na mão %3</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazia</translation>
    </message>
    <message>
        <source>%1 menu</source>
        <translation>Menu %1</translation>
    </message>
    <message>
        <source>Punch locked</source>
        <translation>Bate bloqueado</translation>
    </message>
    <message>
        <source>Shoot unlocked</source>
        <translation>Atira desbloqueado</translation>
    </message>
    <message>
        <source>Shoot locked</source>
        <translation>Atira bloqueado</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>What is your name?</source>
        <translation>Qual é o seu nome?</translation>
    </message>
    <message>
        <source>Name?</source>
        <translation>Nome?</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Visitante</translation>
    </message>
    <message>
        <source>Cheater!</source>
        <translation>Trapaceiro!</translation>
    </message>
</context>
<context>
    <name>Trip</name>
    <message>
        <source>%1 from %2: %3</source>
        <translation>%1 de %2: %3</translation>
    </message>
    <message>
        <source>Packing....</source>
        <translation>Malas....</translation>
    </message>
    <message>
        <source>Going to airport</source>
        <translation>Pro aeroporto</translation>
    </message>
    <message>
        <source>Flying....</source>
        <translation>Voando....</translation>
    </message>
    <message>
        <source>Checking in..</source>
        <translation>Check-in..</translation>
    </message>
    <message>
        <source>Begin Trade</source>
        <translation>Começa o corre</translation>
    </message>
</context>
<context>
    <name>Watchers</name>
    <message>
        <source>You win!! Would you like to enter your name into the high score?</source>
        <translation>Você ganhou!! Quer colocar seu nome nos recordes?</translation>
    </message>
    <message>
        <source>Congradulations!</source>
        <translation>Parabêns!</translation>
    </message>
    <message>
        <source>Enter your name for the new high score!</source>
        <translation>Escreve seu nome pro novo recorde!</translation>
    </message>
    <message>
        <source>High Score!!!</source>
        <translation>Recorde!!!</translation>
    </message>
</context>
<context>
    <name>Weapons</name>
    <message>
        <source>Bazooka</source>
        <translation>Bazuca</translation>
    </message>
    <message>
        <source>Gernade Launcher</source>
        <translation>Lança-garnada</translation>
    </message>
    <message>
        <source>Flame Thrower</source>
        <translation>Lança-chamas</translation>
    </message>
    <message>
        <source>Sawed Off</source>
        <translation>Doze serrada</translation>
    </message>
    <message>
        <source>BB Gun</source>
        <translation>Chumbinho</translation>
    </message>
    <message>
        <source>9 Millimeter</source>
        <translation>9 milímetros</translation>
    </message>
    <message>
        <source>Uzi</source>
        <translation>Uzi</translation>
    </message>
    <message>
        <source>Bleach Gun</source>
        <translation>Lança-cloro</translation>
    </message>
    <message>
        <source>Tech-9</source>
        <translation>Tech-9</translation>
    </message>
</context>
</TS>
