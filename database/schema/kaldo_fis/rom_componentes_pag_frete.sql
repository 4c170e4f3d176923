CREATE SEQUENCE kaldo_fis.sq_rom_componentes_pag_frete START WITH 27000;

CREATE TABLE kaldo_fis.rom_componentes_pag_frete (
  id_rom_componentes_pag_frete numeric NOT NULL,
  id_romaneio_pagamento_frete numeric,
  tipo_componente varchar(2),
  valor_componente numeric,
  descricao varchar(100),
  CONSTRAINT rom_componentes_pag_frete_pkey PRIMARY KEY (id_rom_componentes_pag_frete),
  CONSTRAINT rom_componentes_pag_frete_pag FOREIGN KEY (id_romaneio_pagamento_frete) REFERENCES kaldo_fis.romaneio_pagamento_frete(id_romaneio_pagamento_frete)
);
