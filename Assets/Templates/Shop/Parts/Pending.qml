import Pellowick

Stamp { objectName: "Pending"; color: Theme.orange; icon: "Art/Shop/Hourglass.svg"; localized: "SHOP_PENDING" }
