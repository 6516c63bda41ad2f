import Pellowick

Stamp { objectName: "Bought"; color: Theme.blue; icon: "Art/UI/Icons/Check.svg"; localized: "SHOP_BOUGHT" }
