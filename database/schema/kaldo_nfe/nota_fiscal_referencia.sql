-- Referenced keys by kind: 'CE' complemented incoming note, 'EI' indirect
-- export note, 'DEI' return note of an indirect export, 'ENT' related
-- incoming document, 'SAI' related outgoing document.
CREATE TABLE kaldo_nfe.nota_fiscal_referencia (
  id_nota_fiscal numeric NOT NULL,
  tipo varchar(3) NOT NULL,
  chave_acesso varchar(44) NOT NULL
);
