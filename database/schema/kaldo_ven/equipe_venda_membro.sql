-- The representatives that are members of a sales team.
CREATE TABLE kaldo_ven.equipe_venda_membro (
  id_equipe_venda numeric NOT NULL,
  codigo_representante numeric NOT NULL,
  CONSTRAINT equipe_venda_membro_pkey PRIMARY KEY (id_equipe_venda, codigo_representante)
);
